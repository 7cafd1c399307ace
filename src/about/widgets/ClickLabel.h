#pragma once

#include <QLabel>

namespace tarnwell {

// A label that reports clicks and double clicks. Every press counts as a click, the
// second press of a double click too, so fast clicking loses none.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

} // namespace tarnwell
