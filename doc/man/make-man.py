#!/usr/bin/env python3
"""Writes the man pages tarnwell.1 and tarnwell-cli.1 from the programs' own --help
texts, so the pages never tell something else than the programs do.

    make-man.py TARNWELL TARNWELL_CLI OUTPUT_DIR VERSION
"""
import gzip
import os
import re
import subprocess
import sys

GUIDE = "/usr/share/doc/tarnwell/guide/index.html"


def run(program, *arguments):
    environment = dict(os.environ, ASAN_OPTIONS="detect_leaks=0", QT_QPA_PLATFORM="offscreen")
    result = subprocess.run([program, *arguments], capture_output=True, text=True, env=environment, check=True)
    return result.stdout


def escape(line):
    """One line of text as roff: backslashes, leading dots and quotes, and minus signs."""
    line = line.replace("\\", "\\e").replace("-", "\\-")
    if line.startswith((".", "'")):
        line = "\\&" + line
    return line


def blocks(text):
    """The text's paragraphs, split at empty lines."""
    return [b.split("\n") for b in re.split(r"\n\s*\n", text.strip("\n")) if b.strip()]


def body(lines):
    """Plain lines fill a paragraph; indented lines (lists, tables) keep their layout."""
    out = []
    indented = False
    for line in lines:
        now = line.startswith(" ")
        if now and not indented:
            out += [".PP", ".RS 2", ".nf"]
        elif not now and indented:
            out += [".fi", ".RE", ".PP"]
        elif not out:
            out.append(".PP")
        indented = now
        out.append(escape(line[2:] if now else line))
    if indented:
        out += [".fi", ".RE"]
    return out


def synopsis(usage_lines, program):
    out = [".SH SYNOPSIS", ".PP"]
    for line in usage_lines:
        words = line.strip().split(" ", 1)
        out += ["\\fB%s\\fR %s" % (escape(program), escape(words[1]) if len(words) > 1 else ""), ".br"]
    return out


def section(block):
    """A block that opens with a short name and a colon ("Options:", "Exit status: ...")
    or leads into indented lines with a colon is a section named by its first words."""
    first = block[0]
    if first.startswith(" "):
        return None
    head, colon, rest = first.partition(":")
    title = re.split(r" \(|,", head)[0].strip()
    leads_in = any(l.startswith(" ") for l in block) and any(l.rstrip().endswith(":") for l in block[:2])
    if colon and len(title.split()) <= 3:
        lines = ([rest.strip()] if rest.strip() else []) + block[1:]
    elif leads_in:
        lines = block
    else:
        return None
    return [".SH " + escape(title.upper())] + body(lines)


def page(name, version, summary, text, extra):
    out = ['.TH %s 1 "" "Tarnwell %s" "User Commands"' % (escape(name.upper()), version),
           ".SH NAME", "%s \\- %s" % (escape(name), escape(summary))]
    description = []
    for block in blocks(text):
        if block[0].startswith("Usage:"):
            first = block[0][len("Usage:"):].strip()
            out += synopsis(([first] if first else []) + block[1:], name)
            continue
        titled = section(block)
        if titled:
            out += titled
        else:
            description += body(block)
    # DESCRIPTION goes right after SYNOPSIS.
    at = next(i for i, line in enumerate(out) if line.startswith(".SH ") and i > out.index(".SH SYNOPSIS"))
    return out[:at] + [".SH DESCRIPTION"] + description + out[at:] + extra


def see_also(other):
    return [".SH FILES", ".TP", "\\fI%s\\fR" % escape(GUIDE),
            "The user's guide, also shown by the program's Help button and F1.",
            ".SH SEE ALSO", "\\fB%s\\fR(1)" % escape(other)]


def cli_commands(cli, usage_block):
    """Each command's own --help, under COMMANDS."""
    names = []
    for line in usage_block:
        words = line.replace("[--home DIR]", "").split()
        if len(words) > 1 and words[1] not in names:
            names.append(words[1])
    out = [".SH COMMANDS"]
    for name in names:
        text = run(cli, "help", name)
        out.append(".SS " + escape(name))
        for block in blocks(text):
            if block[0] == "Usage:":
                out.append(".PP")
                out += ["\\fB%s\\fR%s" % ("tarnwell\\-cli", escape(line.strip()[len("tarnwell-cli"):]))
                        + "\n.br" for line in block[1:]]
            elif block[0].startswith(("Exit status:", "Run tarnwell-cli --help")):
                continue
            else:
                out += body([l for l in block if not l.startswith(("Exit status:", "(the usage on", "Run tarnwell-cli"))])
    return out


def write(folder, name, lines):
    text = "\n".join(lines) + "\n"
    path = os.path.join(folder, name + ".1.gz")
    # No name or time in the gzip header: the same text gives the same file.
    with open(path, "wb") as raw, gzip.GzipFile(filename="", mode="wb", fileobj=raw, mtime=0) as packed:
        packed.write(text.encode("utf-8"))


def main():
    if len(sys.argv) != 5:
        sys.exit("usage: make-man.py TARNWELL TARNWELL_CLI OUTPUT_DIR VERSION")
    desktop, cli, folder, version = sys.argv[1:]
    os.makedirs(folder, exist_ok=True)

    desktop_help = run(desktop, "--help")
    # The first line names the program and its version; the page's header has both.
    desktop_text = re.sub(r"^Tarnwell [^:]*: ", "Tarnwell ", desktop_help)
    write(folder, "tarnwell", page("tarnwell", version, "junk-mail filter for POP3 mailboxes",
                                   desktop_text, see_also("tarnwell-cli")))

    cli_help = run(cli, "--help")
    cli_text = re.sub(r"^tarnwell-cli: ", "", cli_help)
    usage = next(b for b in blocks(cli_help) if b[0] == "Usage:")[1:]
    write(folder, "tarnwell-cli", page("tarnwell-cli", version, "Tarnwell's junk-mail filter without a window",
                                       cli_text, cli_commands(cli, usage) + see_also("tarnwell")))


if __name__ == "__main__":
    main()
