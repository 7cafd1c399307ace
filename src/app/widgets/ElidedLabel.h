#pragma once

#include <QLabel>

namespace tarnwell {

// A one-line label for the status bar: a text longer than the label is drawn ending
// in an ellipsis (hovering shows the whole text), and the label asks for almost no
// width, so a narrow window shortens the text instead of pushing panels over each
// other. text() stays the whole text.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(const QString &text = {}, QWidget *parent = nullptr);

    // What is drawn at the current width.
    QString shownText() const;
    // The width at which the whole text shows.
    int wholeTextWidth() const;

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tarnwell
