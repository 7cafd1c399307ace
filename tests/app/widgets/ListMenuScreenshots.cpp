// Photographs the text viewer in its three modes and the mark-for-deletion dialog,
// filled as the list's menu fills them (grab(), no display needed).
//
//   tarnwell_list_menu_screenshots OUTPUT_DIR
#include "support/Screenshot.h"

#include "app/widgets/TfrmMarkForDeletion.h"
#include "app/widgets/TfrmViewHeader.h"
#include "message/MimeTextBody.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace tarnwell;

int main(int argc, char **argv)
{
    // The lambda gets the output directory and returns whether every picture was saved.
    return test::runScreenshotProgram(argc, argv, "tarnwell_list_menu_screenshots", [](const QDir &out) {
        // Uses &= rather than &&, so every screenshot is still taken after one fails, and ok ends
        // false if any save failed.
        bool ok = true;

        // A line of 38 stars frames each message's summary line in headers mode.
        const QString stars(38, QLatin1Char('*'));
        TfrmViewHeader headers;
        // Headers mode takes the lines as given: for each message a star line, a summary line and
        // a star line, then its header lines. An empty string ends the first message's headers.
        headers.setContents(TfrmViewHeader::Mode::Headers,
                            QStringList{stars, QStringLiteral("Subject : Your invoice Sender : billing@shop.example.co.uk"),
                                        stars, QStringLiteral("Return-Path: <billing@shop.example.co.uk>"),
                                        QStringLiteral("Received: from mail.shop.example.co.uk (192.0.2.7)"),
                                        QStringLiteral("\tby mx.example.net with ESMTPS; Tue, 5 Mar 2024 14:03:09 +0100"),
                                        QStringLiteral("From: Shop <billing@shop.example.co.uk>"),
                                        QStringLiteral("To: me@example.net"), QStringLiteral("Subject: Your invoice"),
                                        QStringLiteral("Date: Tue, 5 Mar 2024 14:03:09 +0100"), QString(), stars,
                                        QStringLiteral("Subject : Lunch? Sender : anna@example.org"), stars,
                                        QStringLiteral("From: Anna <anna@example.org>"),
                                        QStringLiteral("Subject: Lunch?")});
        ok &= test::saveScreenshot(headers, out.filePath(QStringLiteral("viewer-headers.png")));

        TfrmViewHeader reasons;
        // Reasons mode takes the sender line, the subject line, a blank line, one line per rule
        // that matched, and then the note about the un-marking.
        reasons.setContents(TfrmViewHeader::Mode::Reasons,
                            QStringList{QStringLiteral("Message from deals@promo.example"),
                                        QStringLiteral("Subject of   free offer, today"), QString(),
                                        QStringLiteral("Delete   :  Subject Contains \"free\"  (Case Sensitive)"),
                                        QStringLiteral("Question :  Subject Contains \"offer, today\" "),
                                        QStringLiteral("** You un-marked this message **")});
        ok &= test::saveScreenshot(reasons, out.filePath(QStringLiteral("viewer-reasons.png")));

        // The temporary directory and the .eml file in it are removed when the lambda returns,
        // after the body has been read.
        QTemporaryDir dir;
        const QString eml = dir.filePath(QStringLiteral("msg_0.eml"));
        QFile file(eml);
        // If the file cannot be opened, the body viewer is still photographed with whatever
        // readTextBody returns for the path.
        if (file.open(QIODevice::WriteOnly)) {
            // A multipart/alternative message with a quoted-printable UTF-8 plain part and an HTML
            // part; the trailing "=" in the plain part is a soft line break that joins two lines.
            file.write("From: Anna <anna@example.org>\r\nSubject: Lunch?\r\nMIME-Version: 1.0\r\n"
                       "Content-Type: multipart/alternative; boundary=\"b\"\r\n\r\n--b\r\n"
                       "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
                       "Hi,\r\n\r\nshall we meet at the caf=C3=A9 at noon? The cr=C3=A8me br=C3=BBl=C3=A9e there =\r\n"
                       "is said to be very good.\r\n\r\nAnna\r\n--b\r\nContent-Type: text/html\r\n\r\n<p>Hi</p>\r\n--b--\r\n");
            file.close();
        }
        TfrmViewHeader body;
        // Only the .text of the result is shown.
        body.setContents(TfrmViewHeader::Mode::Body, readTextBody(eml).text);
        ok &= test::saveScreenshot(body, out.filePath(QStringLiteral("viewer-body.png")));

        TfrmMarkForDeletion mark;
        // Each row gives a subject, a sender and a real name; the third row has an empty real
        // name.
        mark.setRows({{"Your invoice", "billing@shop.example.co.uk", "Shop"},
                      {"free offer, today", "deals@promo.example", "Deals"},
                      {"Cheap watches", "x7@watches.example", ""}});
        ok &= test::saveScreenshot(mark, out.filePath(QStringLiteral("mark-for-deletion.png")));
        // False if any of the four saves failed.
        return ok;
    });
}
