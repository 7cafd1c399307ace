/*
 * Builds benchmark message n as one LF-ended byte array. The number n appears in the sender, the
 * Received ids, the subject and the Message-ID, so no two messages are alike. The header is then
 * padded until it reaches 2,000 bytes, and a blank line and a two-line body follow.
 */
#include "BenchMessages.h"

QByteArray benchMessage(int n)
{
    const QByteArray number = QByteArray::number(n);
    QByteArray header = "Return-Path: <bulk" + number + "@sender.example.net>\n";
    // Each hop gives three physical lines: the Received line and two tab-indented continuations.
    // The hop number varies the relay name, its address and the id.
    for (int hop = 0; hop < 6; ++hop) {
        header += "Received: from relay" + QByteArray::number(hop) + ".example.net (relay" + QByteArray::number(hop)
                  + ".example.net [192.0.2." + QByteArray::number(hop + 10) + "])\n\tby mx.example.org (Postfix) with ESMTPS id 4T"
                  + number + "X" + QByteArray::number(hop) + "\n\tfor <alice@example.org>; Tue, 5 Mar 2024 14:03:0"
                  + QByteArray::number(hop) + " +0100 (CET)\n";
    }
    header += "DKIM-Signature: v=1; a=rsa-sha256; c=relaxed/relaxed; d=sender.example.net; s=mail;\n"
              "\th=from:to:subject:date:message-id; bh=" + QByteArray(44, 'b') + ";\n"
              "\tb=" + QByteArray(64, 's') + "\n\t " + QByteArray(64, 's') + "\n\t " + QByteArray(64, 's') + "\n\t "
              + QByteArray(64, 's') + "\n";
    header += "From: \"Bulk Sender " + number + "\" <bulk" + number + "@sender.example.net>\n"
              "To: alice@example.org\n"
              "Subject: =?utf-8?Q?Offer_number_" + number + "_just_for_you?=\n"
              "Date: Tue, 5 Mar 2024 14:03:09 +0100\n"
              "Message-ID: <" + number + ".bench@sender.example.net>\n"
              "MIME-Version: 1.0\n"
              "Content-Type: text/plain; charset=utf-8\n"
              "Content-Transfer-Encoding: 8bit\n"
              "X-Mailer: Bench Mailer 1.0\n";
    // Each padding line is 72 bytes (11 for the field name, 60, and a newline). The header
    // therefore ends between 2,000 and 2,071 bytes, and it gets no padding if it is already that
    // long.
    while (header.size() < 2000)
        header += "X-Padding: " + QByteArray(60, 'p') + "\n";
    // The leading newline follows the header's own last newline, which makes the empty line that
    // separates the header from the body.
    return header + "\nHello,\nthis is the body of message " + number + ".\n";
}
