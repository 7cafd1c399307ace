#!/usr/bin/env python3
"""Finds user-visible texts in the window code that do not go through tr().

    python3 scripts/check-bare-texts.py [FILE...]

Without files it reads every source of the window libraries (src/*/widgets,
src/rules_ui). A text is user-visible when it is passed to a call that shows it
(setText, setWindowTitle, addTab, new QLabel, the prompter's messages, the
program's own button and label helpers, ...). It is bare when it is a literal
(QStringLiteral, QLatin1String, QString::fromLatin1, a plain "...") or a constant
defined as one, instead of tr(...), translate(...) or a QT_TR_NOOP entry passed
through tr(). Texts without a letter ("...", "%1") and control names ("btList")
are not words and pass, and so does a line that says why it keeps its text
("// untranslated: a stored value"). Prints each one found as FILE:LINE: CALL(TEXT) and exits
with 1 when there is any.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Calls whose text arguments the user sees or hears.
SHOWING_CALLS = [
    # Qt
    "setText", "setWindowTitle", "setToolTip", "setStatusTip", "setWhatsThis", "setPlaceholderText",
    "setAccessibleName", "setAccessibleDescription", "addTab", "insertTab", "setTabText", "setTabToolTip",
    "addItem", "addItems", "insertItem", "setItemText", "setTitle", "setLabelText", "setInformativeText",
    "setDetailedText", "addAction", "addMenu", "addButton", "setHeaderLabels", "setHorizontalHeaderLabels",
    "showMessage", "setSuffix", "setPrefix", "setSpecialValueText", "setToolTipText", "showText",
    "setButtonText", "setWindowIconText", "setDescription", "setCancelButtonText",
    "information", "warning", "critical", "question", "about",
    # the user prompter
    "error", "confirm", "ask", "notice", "saveFileName", "openFileName", "existingFolder",
    # the program's own helpers that build captioned controls
    "radio", "button", "checkBox", "checkedBox", "box", "PictureButton", "makeBrowseButton", "titleLabel",
    "noteLabel", "note", "MarkChoice", "choiceList", "showStatus", "setTagLine",
]
CONSTRUCTED = ["QLabel", "QPushButton", "QCheckBox", "QRadioButton", "QGroupBox", "QAction", "QMenu",
               "QToolButton", "QListWidgetItem", "QTreeWidgetItem", "QCommandLinkButton", "ElidedLabel"]

CALL = re.compile(r"(?:\.|->|::|\bnew\s+|\b)(" + "|".join(SHOWING_CALLS + CONSTRUCTED) + r")\s*\(")
LITERAL_START = re.compile(r'^(?:QStringLiteral|QLatin1String|QLatin1StringView|QString::fromLatin1|'
                           r'QString::fromUtf8|QString::fromLocal8Bit|QString)\s*\(|^u?"')
CONTROL_NAME = re.compile(r"^[a-z]{1,4}[A-Z][A-Za-z0-9]*$")
CONSTANT = re.compile(r"^k[A-Z]\w*$")


def strip_comments(text):
    """Blanks comments, keeping string literals, newlines and offsets."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def arguments(text, start):
    """The top-level arguments of the call whose '(' is at start, and where it ends."""
    depth, i, current, args = 0, start, [], []
    while i < len(text):
        c = text[i]
        if c == '"':
            j = i + 1
            while j < len(text) and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            current.append(text[i:j + 1])
            i = j + 1
            continue
        if c in "([{":
            depth += 1
            if depth == 1:
                i += 1
                continue
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append("".join(current).strip())
                return args, i
        elif c == "," and depth == 1:
            args.append("".join(current).strip())
            current = []
            i += 1
            continue
        current.append(c)
        i += 1
    return args, i


def literal_texts(arg):
    return re.findall(r'"((?:[^"\\]|\\.)*)"', arg)


def is_words(text):
    return any(c.isalpha() for c in text) and not CONTROL_NAME.match(text)


def bare_constants(text):
    """Constants of the file defined as a literal: name -> text."""
    found = {}
    for m in re.finditer(r'\b(k[A-Z]\w*)(?:\[\])?\s*=\s*(?:\{)?\s*(QStringLiteral\s*\(\s*|QLatin1String\s*\(\s*)?"((?:[^"\\]|\\.)*)"',
                         text):
        found[m.group(1)] = m.group(3)
    return found


def check_file(path):
    raw = path.read_text(encoding="utf-8")
    # A line that says why its text stays as it is ("// untranslated: a stored value") passes.
    kept = {i + 1 for i, line in enumerate(raw.split("\n")) if "// untranslated:" in line}
    text = strip_comments(raw)
    constants = bare_constants(text)
    problems = []
    for m in CALL.finditer(text):
        open_paren = m.end() - 1
        args, _ = arguments(text, open_paren)
        for arg in args:
            arg = arg.strip()
            if arg.startswith("{"):
                parts = [a.strip() for a in arg.strip("{}").split(",")]
            else:
                parts = [arg]
            for part in parts:
                bare = None
                if LITERAL_START.match(part):
                    texts = literal_texts(part)
                    if any(is_words(t) for t in texts):
                        bare = part
                    elif not texts and re.match(r"^(QLatin1String|QString::fromLatin1|QString::fromUtf8)\s*\(", part):
                        bare = part  # a char text passed through untranslated
                else:
                    name = re.match(r"^(k[A-Z]\w*)", part)
                    if name and name.group(1) in constants and is_words(constants[name.group(1)]):
                        bare = part
                line = text.count("\n", 0, m.start()) + 1
                if bare and line not in kept:
                    shown = " ".join(bare.split())[:70]
                    shown_path = path.relative_to(ROOT) if path.is_relative_to(ROOT) else path
                    problems.append(f"{shown_path}:{line}: {m.group(1)}({shown})")
    return problems


def window_sources():
    for pattern in ("src/*/widgets/*.cpp", "src/*/widgets/*.h", "src/rules_ui/*.cpp", "src/rules_ui/*.h"):
        yield from sorted(ROOT.glob(pattern))


def main(argv):
    files = [pathlib.Path(a).resolve() for a in argv[1:]] or list(window_sources())
    problems = []
    for f in files:
        problems += check_file(f)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} user-visible text(s) outside tr(): wrap each in tr() (or "
              "QCoreApplication::translate outside a QObject)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
