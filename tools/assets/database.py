"""Gathers every feature's tables, rows and texts into the game-data database."""

import csv
import io
import re
import sqlite3

from assets.errors import SourceError

SCHEMA = """
PRAGMA page_size = 4096;
CREATE TABLE String (ID INTEGER PRIMARY KEY, str TEXT);
"""
COMMENTS = re.compile(r"(?:\s+|--[^\n]*|/\*.*?\*/)*", re.DOTALL)
TEXT_LINE = re.compile(r"(\d+)(?:[ \t](.*))?")


def build(sources):
    """The plain database file. Tables come before rows, so a feature may add rows to another feature's table."""
    database = sqlite3.connect(":memory:", isolation_level=None)
    database.executescript(SCHEMA)
    statements = [statement for path in sources.matching("*.sql") for statement in _statements(sources, path)]
    creations = [s for s in statements if re.match(r"CREATE\s+TABLE", s[1], re.IGNORECASE)]
    additions = [s for s in statements if re.match(r"ALTER\s+TABLE", s[1], re.IGNORECASE)]

    for place, statement in creations + additions:
        _execute(database, place, statement)
    _add_csv_rows(database, sources)
    _add_texts(database, sources)
    for place, statement in statements:
        if (place, statement) not in creations + additions:
            _execute(database, place, statement)
    return database.serialize()


def _execute(database, place, statement, values=()):
    try:
        database.execute(statement, values)
    except sqlite3.Error as error:
        raise SourceError(place, str(error)) from None


def _statements(sources, path):
    text = sources.text(path)
    start = COMMENTS.match(text).end()
    for end in (match.end() for match in re.finditer(";", text)):
        if end > start and sqlite3.complete_statement(text[start:end]):
            yield sources.place(path, text.count("\n", 0, start) + 1), text[start:end]
            start = COMMENTS.match(text, end).end()
    if start < len(text):
        raise SourceError(sources.place(path, text.count("\n", 0, start) + 1), "the statement does not end")


def _csv_rows(sources, path):
    reader = csv.reader(io.StringIO(sources.text(path)), skipinitialspace=True)
    return [(sources.place(path, reader.line_num), row) for row in reader if row and not row[0].startswith("#")]


def _add_csv_rows(database, sources):
    """TABLE.csv holds rows of that table. If no SQL creates it, it gets the columns that its files name."""
    declared = {name.lower() for name, in database.execute("SELECT name FROM sqlite_schema")}
    for path in sources.matching("*.csv"):
        table = path.stem
        rows = _csv_rows(sources, path)
        if not rows:
            raise SourceError(sources.place(path), "the line of column names is missing")
        header_place, columns = rows[0]
        if table.lower() not in declared:
            _add_columns(database, header_place, table, columns)
        names = ", ".join(f'"{column}"' for column in columns)
        for place, row in rows[1:]:
            if len(row) != len(columns):
                raise SourceError(place, f"{len(row)} values for {len(columns)} columns")
            _execute(database, place, f'INSERT INTO "{table}" ({names}) VALUES ({", ".join("?" * len(row))})', row)


def _add_columns(database, place, table, columns):
    _execute(database, place, f'CREATE TABLE IF NOT EXISTS "{table}" ("{columns[0]}" NUMERIC)')
    present = {name.lower() for name, in database.execute("SELECT name FROM pragma_table_info(?)", [table])}
    for column in columns:
        if column.lower() not in present:
            _execute(database, place, f'ALTER TABLE "{table}" ADD COLUMN "{column}" NUMERIC')


def _add_texts(database, sources):
    """Several features may list one number, as long as they agree on its text."""
    texts = {}
    for path in sources.matching("strings.txt"):
        for line_number, line in enumerate(sources.text(path).split("\n"), 1):
            if not line.strip() or line.startswith("#"):
                continue
            place = sources.place(path, line_number)
            match = TEXT_LINE.fullmatch(line)
            if not match:
                raise SourceError(place, "expected a number, a blank and a text")
            number, text = int(match[1]), (match[2] or "").replace("\\n", "\n")
            if number not in texts:
                texts[number] = text, place
                _execute(database, place, "INSERT INTO String VALUES (?, ?)", (number, text))
            elif texts[number][0] != text:
                raise SourceError(place, 'text {} is already "{}" at {}'.format(number, *texts[number]))
