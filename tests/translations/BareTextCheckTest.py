#!/usr/bin/env python3
"""The bare-text check finds a user-visible text written outside tr() and passes
the same window once its texts go through tr()."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-bare-texts.py"

BARE = r'''
namespace {
const QString kHint = QStringLiteral("Right click for more options");
const char *const kPicture = "check-down";
}
Window::Window()
{
    setWindowTitle(QStringLiteral("New window"));
    auto *label = new QLabel(QStringLiteral("Your mailbox:"));
    m_ok = new QPushButton(QLatin1String("OK"));
    m_box->addItems({QStringLiteral("one"), tr("two")});
    m_status->setText(kHint);
    m_prompter.error(QString::fromLatin1(m_reason));
    m_list = addButton(QStringLiteral("btList"), tr("&Check e-mail"), pictureNamed(kPicture), {});
    m_mail->setText(QString::fromLatin1(kStored)); // untranslated: a stored value
    m_more->setText(QStringLiteral("..."));
    // setText(QStringLiteral("in a comment"));
}
'''

TRANSLATED = r'''
namespace {
const char *const kHint = QT_TRANSLATE_NOOP("Window", "Right click for more options");
}
Window::Window()
{
    setWindowTitle(tr("New window"));
    auto *label = new QLabel(tr("Your mailbox:"));
    m_ok = new QPushButton(tr("OK"));
    m_box->addItems({tr("one"), tr("two")});
    m_status->setText(tr(kHint));
    m_prompter.error(tr("Cannot open %1").arg(m_reason));
    m_list = addButton(QStringLiteral("btList"), tr("&Check e-mail"), pictureNamed("check-down"), {});
}
'''


def check(source):
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder) / "Window.cpp"
        path.write_text(source)
        done = subprocess.run([sys.executable, str(SCRIPT), str(path)], capture_output=True, text=True)
        found = [line.split(": ", 1)[1] for line in done.stdout.splitlines()]
        return done.returncode, found


class BareTextCheckTest(unittest.TestCase):
    def test_each_bare_text_is_named_with_its_call(self):
        code, found = check(BARE)
        self.assertEqual(code, 1)
        self.assertEqual(found, [
            'setWindowTitle(QStringLiteral("New window"))',
            'QLabel(QStringLiteral("Your mailbox:"))',
            'QPushButton(QLatin1String("OK"))',
            'addItems(QStringLiteral("one"))',
            'setText(kHint)',
            'error(QString::fromLatin1(m_reason))',
        ])

    def test_texts_through_tr_pass(self):
        self.assertEqual(check(TRANSLATED), (0, []))


if __name__ == "__main__":
    unittest.main()
