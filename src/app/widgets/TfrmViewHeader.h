#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tarnwell {

// The text viewer of the list's menu: the headers of the selected rows, why a
// message is marked, or the text of a downloaded message. OK closes it.
class TfrmViewHeader : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { Headers, Reasons, Body };

    static constexpr int kClientWidth = 612;
    static constexpr int kClientHeight = 413;

    explicit TfrmViewHeader(QWidget *parent = nullptr);

    static QString title(Mode mode);

    // Fills the viewer for `mode` (its title and the text, one line each).
    void setContents(Mode mode, const QStringList &lines);
    void setContents(Mode mode, const QString &text);

    QLabel *titleLabel() const { return m_title; }
    QPlainTextEdit *memo() const { return m_memo; }
    QPushButton *okButton() const { return m_ok; }

private:
    QLabel *m_title = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace tarnwell
