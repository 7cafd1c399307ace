/*
 * Builds the fixed test messages the scripted server serves; they differ only in the number n
 * placed in their headers and body.
 */
#include "TestMessages.h"

namespace tarnwell::test {

QList<QByteArray> testHeaderLines(int n)
{
    const QByteArray number = QByteArray::number(n);
    return {"Return-Path: <sender" + number + "@example.net>",
            "From: \"Sender " + number + "\" <sender" + number + "@example.net>",
            "To: alice@example.org",
            "Subject: Message " + number,
            "Date: Tue, 5 Mar 2024 14:03:09 +0100",
            "X-Folded: first part",
            "\tsecond part",
            "Message-ID: <" + number + "@example.net>",
            QByteArray()};
}

QByteArray testMessage(int n)
{
    QByteArray message;
    for (const QByteArray &line : testHeaderLines(n))
        message += line + "\r\n";
    // The empty last header line becomes the blank CR LF that ends the headers, and the second
    // body line starts with a dot so that dot-stuffing gets exercised.
    return message + "Body of message " + QByteArray::number(n) + "\r\n.a line with a leading dot\r\n";
}

QList<QByteArray> testMessages(int count)
{
    QList<QByteArray> messages;
    for (int n = 1; n <= count; ++n)
        messages.append(testMessage(n));
    return messages;
}

QList<QByteArray> testMessagesMarked(int count, int marked)
{
    QList<QByteArray> messages = testMessages(count);
    // With count 3 and marked 1, messages 2 and 3 get the "Lunch plans" subject while message 1
    // keeps "Message 1".
    for (int n = marked + 1; n <= count; ++n)
        messages[n - 1].replace("Subject: Message " + QByteArray::number(n), "Subject: Lunch plans");
    return messages;
}

} // namespace tarnwell::test
