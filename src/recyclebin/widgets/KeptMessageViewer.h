#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace tarnwell {

// Shows the text of a kept message, read-only.
class KeptMessageViewer : public QDialog
{
    Q_OBJECT
public:
    KeptMessageViewer(const QString &subject, const QString &text, QWidget *parent = nullptr);

    QPlainTextEdit *textBox() const { return m_text; }

private:
    QPlainTextEdit *m_text = nullptr;
};

} // namespace tarnwell
