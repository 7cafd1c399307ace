#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace tarnwell {

// "Import new keywords": lines pasted or typed one per line. OK leaves out each line
// equal to the one just before it.
class ImportDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ImportDialog(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QStringList lines() const { return m_lines; }
    QPlainTextEdit *box() const { return m_box; }

    void accept() override;

private:
    QLabel *m_title = nullptr;
    QPlainTextEdit *m_box = nullptr;
    QStringList m_lines;
};

} // namespace tarnwell
