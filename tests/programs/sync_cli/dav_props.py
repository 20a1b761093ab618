"""The properties of iCalendar and vCard texts as lines to compare, for the
sync tests that check a server's copy property by property.

dav_props.py FILE...   the lines of each file's item

Each line is "UID PATH NAME;PARAM=VALUE,...:VALUE": PATH the components
from the item's top ("VCALENDAR/VEVENT/VALARM"; an override of a series
"VEVENT@" and its RECURRENCE-ID), parameters sorted and unquoted, the value
unfolded and as written (the parts of a repeat rule sorted: servers spell
a rule in an order of their own; a list of categories or resources one
line for each, as one property or several mean the same). What a server or client changes by itself on every
write (time stamps, sequence numbers, the writer's name) is left out. The
lines are sorted.
"""
import sys

NOISE = {"DTSTAMP", "LAST-MODIFIED", "PRODID", "SEQUENCE", "REV"}
RULES = {"RRULE", "EXRULE"}
LISTS = {"CATEGORIES", "RESOURCES"}


def split_list(spelt):
    """A list property as one spelling for each of its values (commas escaped with a backslash stay)."""
    head, _, value = spelt.partition(":")
    values, current, escaped = [], "", False
    for c in value:
        if c == "," and not escaped:
            values.append(current)
            current = ""
        else:
            current += c
        escaped = c == "\\" and not escaped
    return [head + ":" + v for v in values + [current]]


def unfolded(text):
    text = text.replace("\r\n", "\n").replace("\r", "\n")
    return [line for line in text.replace("\n ", "").replace("\n\t", "").split("\n") if line.strip()]


def split_outside_quotes(text, separator):
    parts, current, quoted = [], "", False
    for c in text:
        if c == '"':
            quoted = not quoted
        if c == separator and not quoted:
            parts.append(current)
            current = ""
        else:
            current += c
    return parts + [current]


def property_of(line):
    """(NAME, "NAME;PARAMS:VALUE" spelt one way)."""
    head = split_outside_quotes(line, ":")[0]
    value = line[len(head) + 1:]
    name, *params = split_outside_quotes(head, ";")
    spelt = []
    for param in params:
        key, _, values = param.partition("=")
        spelt.append(key.upper() + "=" + ",".join(v.strip('"') for v in split_outside_quotes(values, ",")))
    name = name.upper()
    if name in RULES:
        value = ";".join(sorted(value.split(";")))
    return name, ";".join([name] + sorted(spelt)) + ":" + value


class Component:
    def __init__(self, name):
        self.name, self.properties, self.children = name, [], []

    def label(self):
        for name, spelt in self.properties:
            if name == "RECURRENCE-ID":
                return self.name + "@" + spelt.split(":", 1)[1]
        return self.name

    def lines(self, path):
        path = path + "/" + self.label() if path else self.label()
        out = []
        for name, spelt in self.properties:
            if name not in NOISE:
                out += [f"{path} {one}" for one in (split_list(spelt) if name in LISTS else [spelt])]
        for child in self.children:
            out += child.lines(path)
        return out

    def uid(self):
        for name, spelt in self.properties:
            if name == "UID":
                return spelt.split(":", 1)[1]
        return next((uid for uid in (c.uid() for c in self.children) if uid), "")


def parse(text):
    """The first top component of the text."""
    stack, top = [], None
    for line in unfolded(text):
        name, spelt = property_of(line)
        if name == "BEGIN":
            component = Component(spelt.split(":", 1)[1].upper())
            (stack[-1].children if stack else []).append(component)
            top = top or component
            stack.append(component)
        elif name == "END":
            stack.pop()
            if not stack:
                break
        elif stack:
            stack[-1].properties.append((name, spelt))
    return top


def item_lines(text):
    top = parse(text)
    if top is None:
        return []
    uid = top.uid()
    return sorted(f"{uid} {line}" for line in top.lines(""))


def items_lines(texts, uids):
    """The lines of the items whose UID is among `uids` (of all when none), sorted."""
    lines = []
    for text in texts:
        if not uids or parse(text).uid() in uids:
            lines += item_lines(text)
    return sorted(lines)


def main():
    lines = []
    for path in sys.argv[1:]:
        with open(path, encoding="utf-8", newline="") as f:
            lines += item_lines(f.read())
    print("\n".join(lines))


if __name__ == "__main__":
    main()
