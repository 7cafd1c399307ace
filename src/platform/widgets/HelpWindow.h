#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace tarnwell {

// The guide's window: one page of local HTML at a time, with Contents, Back and
// Forward. It reads files only; a link to the web goes to the desktop's browser.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the page (with its #anchor) and brings the window forward.
    void showPage(const QUrl &page, const QUrl &contents);

    QTextBrowser *browser() const { return m_browser; }
    QToolButton *contentsButton() const { return m_contents; }

private:
    void showTitle();

    QTextBrowser *m_browser = nullptr;
    QToolButton *m_contents = nullptr;
    QToolButton *m_back = nullptr;
    QToolButton *m_forward = nullptr;
    QUrl m_contentsPage;
};

} // namespace tarnwell
