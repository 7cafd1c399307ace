#pragma once

class QTextDocument;
class QUrl;

namespace tarnwell {

// Turns every web and mail address written out in the text ("http://…", "https://…",
// "www.…", "mailto:…") into a link, leaving links already there alone.
void markWebLinks(QTextDocument &document);

// Whether a link may be handed to the desktop: web pages and mail only, never a
// file or a program.
bool isOpenableLink(const QUrl &url);

} // namespace tarnwell
