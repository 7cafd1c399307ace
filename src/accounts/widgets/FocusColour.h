#pragma once

#include <QObject>

class QWidget;

namespace tarnwell {

// Text boxes and number fields turn yellow while they have the keyboard focus and
// take the normal window colour again when they lose it.
class FocusColour : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Attaches to every one-line text box and spin box inside root.
    void attachAll(QWidget *root);
    void attach(QWidget *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace tarnwell
