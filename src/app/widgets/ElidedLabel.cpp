/*
 * Draws a label's text cut at its width with a trailing ellipsis while text() keeps the whole
 * string. The whole text shows as a tool tip only when it is cut, and the minimum width asked for
 * is that of one ellipsis, so layouts can shrink the label.
 */
#include "ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace tarnwell {

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // Plain text only: elidedText() counts characters, so markup would be measured and cut as if
    // it were shown.
    setTextFormat(Qt::PlainText);
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

int ElidedLabel::wholeTextWidth() const
{
    const QMargins margins = contentsMargins();
    // Adds both margins and the frame on each side, the space that contentsRect() takes from the
    // width.
    return fontMetrics().horizontalAdvance(text()) + margins.left() + margins.right() + 2 * frameWidth();
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + margins.left() + margins.right(),
            QLabel::minimumSizeHint().height()};
}

bool ElidedLabel::event(QEvent *event)
{
    // Only when no tool tip was set; an explicit one goes through QLabel as usual.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (shownText() != text())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        // The event ends here either way, so QLabel does not handle it again.
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(),
                          shownText(), foregroundRole());
}

} // namespace tarnwell
