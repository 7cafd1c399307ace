#pragma once

#include <QByteArray>

// Message n of a benchmark mailbox: a realistic header of about 2 KB (six Received
// hops, a DKIM signature, an encoded subject) and a two-line body, LF line ends as
// a delivery stores them.
QByteArray benchMessage(int n);
