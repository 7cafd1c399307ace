/*
 * Declares the about dialog: its page enum, the handlers that its buttons and labels call, and
 * accessors exposing its widgets. The box holds its own AboutServices value and score, and owns
 * the timer that ends the busted picture. The widget pointers are filled while the constructor
 * builds the pages.
 */
#pragma once

#include "AboutServices.h"

#include "about/BustPoints.h"

#include <QDialog>
#include <QTimer>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace tarnwell {

class ClickLabel;

// "How to contact us": who makes Tarnwell, "Bust a spam" and the way to the
// version check. Created for one showing.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    // Each value is a tab index and is passed straight to setCurrentIndex.
    enum class Page { About = 0, BustASpam = 1, VersionCheck = 2 };
    // How long the busted picture stays before the timer restores the plain one.
    static constexpr int kBustedMs = 500;

    explicit AboutBox(const AboutServices &services, Page page = Page::About, QWidget *parent = nullptr);

    // Public so they can be called directly as well as through the signal connections made in the
    // constructor.
    void figureClick();
    void pointsDoubleClick();
    void btHomeClick();
    void btRecommendClick();
    void btVersionClick();

    QTabWidget *pages() const { return m_pages; }
    ClickLabel *figure() const { return m_figure; }
    bool showsBusted() const { return m_busted; }
    ClickLabel *pointsCaption() const { return m_pointsCaption; }
    ClickLabel *pointsLabel() const { return m_points; }
    QCheckBox *soundCheck() const { return m_sound; }
    QPushButton *closeButton() const { return m_btClose; }
    QPushButton *homeButton() const { return m_btHome; }
    QPushButton *recommendButton() const { return m_btRecommend; }
    QPushButton *versionButton() const { return m_btVersion; }

    // Runs FormClose once before the base class ends the dialog.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *aboutPage();
    QWidget *bustPage();
    QWidget *versionPage();
    void showFigure(bool busted);
    void showPoints();
    // Called only from done, which uses m_closed so it runs at most once.
    void FormClose();

    AboutServices m_services;
    BustPoints m_score;
    QTabWidget *m_pages = nullptr;
    // Set while the constructor builds the pages and null before that.
    ClickLabel *m_figure = nullptr;
    ClickLabel *m_pointsCaption = nullptr;
    ClickLabel *m_points = nullptr;
    QCheckBox *m_sound = nullptr;
    QPushButton *m_btClose = nullptr;
    QPushButton *m_btHome = nullptr;
    QPushButton *m_btRecommend = nullptr;
    QPushButton *m_btVersion = nullptr;
    // Single-shot timer whose timeout restores the plain figure.
    QTimer m_unbust;
    // Tracks which picture showFigure last set; read through showsBusted.
    bool m_busted = false;
    // Set on the first done so FormClose is not repeated.
    bool m_closed = false;
};

} // namespace tarnwell
