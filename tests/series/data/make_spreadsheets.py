#!/usr/bin/python3
"""Makes the spreadsheet fixtures of test_import beside this script.

Run with Debian's python3 and its packages python3-openpyxl and python3-odf:
    /usr/bin/python3 tests/series/data/make_spreadsheets.py
"""
import os
import struct
import zipfile

from openpyxl import Workbook
from odf.opendocument import OpenDocumentSpreadsheet
from odf.table import Table, TableRow, TableCell
from odf.text import P

HERE = os.path.dirname(os.path.abspath(__file__))


def path(name):
    return os.path.join(HERE, name)


def make_xlsx():
    book = Workbook()
    sheet = book.active
    sheet.title = "Podaci"
    sheet.append(["Datum", "Vrednost", "Napomena"])      # shared strings: the header
    sheet.append(["2024-01-03", 12.5, "prvi"])
    sheet.append(["2024-01-02", 0.1, None])                # an empty cell at the end of a row
    sheet.append(["2024-01-01", None, "nema"])             # an empty value cell
    sheet["A6"] = "2023-12-31"                             # row 5 left out: a gap
    sheet["B6"] = -3
    sheet["A7"] = "2023-12-30"
    sheet["B7"] = "n/a"                                    # a text cell in the value column
    sheet["A8"] = "2023-12-29"
    sheet["C8"] = 1e300                                    # beyond the six-byte real
    second = book.create_sheet("Drugi")
    second["B1"] = 7                                       # column A left out: a gap
    second["B2"] = 8.25
    second["B3"] = 123456789.123
    book.save(path("numbers.xlsx"))


def cell(value=None, repeat=1, text=None):
    attributes = {}
    if repeat > 1:
        attributes["numbercolumnsrepeated"] = repeat
    if isinstance(value, float):
        attributes.update(valuetype="float", value=repr(value))
    elif value is not None:
        attributes.update(valuetype="string")
    c = TableCell(**attributes)
    shown = text if text is not None else value
    if shown is not None:
        c.addElement(P(text=str(shown)))
    return c


def row(*cells, repeat=1):
    r = TableRow(numberrowsrepeated=repeat) if repeat > 1 else TableRow()
    for c in cells:
        r.addElement(c)
    return r


def make_ods():
    doc = OpenDocumentSpreadsheet()
    first = Table(name="Podaci")
    first.addElement(row(cell("Vrednost"), cell("Oznaka")))
    first.addElement(row(cell(1.5, text="1,5"), cell("a")))
    first.addElement(row(cell(2.0, repeat=2)))                       # a repeated cell
    first.addElement(row(cell(), cell("prazno")))                    # an empty value cell
    first.addElement(row(cell(0.1), cell(), repeat=3))               # a repeated row
    first.addElement(row(cell("x"), cell()))
    first.addElement(row(cell(), repeat=1048000))                    # trailing empty rows
    first.addElement(row(cell(-4.0), cell(repeat=1000)))            # trailing empty cells
    doc.spreadsheet.addElement(first)
    second = Table(name="Drugi")
    second.addElement(row(cell(repeat=2), cell(9.75)))               # leading empty cells
    doc.spreadsheet.addElement(second)
    doc.save(path("numbers.ods"))


def patch_declared_size(source, target, member, size):
    """A copy of the zip `source` whose entry `member` declares `size` unpacked bytes."""
    data = bytearray(open(source, "rb").read())
    name = member.encode()
    with zipfile.ZipFile(source) as z:
        info = z.getinfo(member)
    local = info.header_offset
    struct.pack_into("<I", data, local + 22, size)                  # local header
    central = data.find(b"PK\x01\x02", 0)
    while central >= 0:
        length = struct.unpack_from("<H", data, central + 28)[0]
        if data[central + 46:central + 46 + length] == name:
            struct.pack_into("<I", data, central + 24, size)        # central directory
        central = data.find(b"PK\x01\x02", central + 4)
    open(target, "wb").write(bytes(data))


def make_hostile():
    # A sheet of 4 MiB of blanks around one cell: a few kilobytes packed.
    with zipfile.ZipFile(path("numbers.xlsx")) as z, \
            zipfile.ZipFile(path("bomb.xlsx"), "w", zipfile.ZIP_DEFLATED) as out:
        for info in z.infolist():
            data = z.read(info.filename)
            if info.filename == "xl/worksheets/sheet1.xml":
                data = data.replace(b"<sheetData>", b"<sheetData>" + b" " * (4 << 20))
            out.writestr(info.filename, data)
    patch_declared_size(path("bomb.xlsx"), path("bomb_declared_huge.xlsx"),
                        "xl/worksheets/sheet1.xml", 0xF0000000)
    patch_declared_size(path("bomb.xlsx"), path("bomb_declared_small.xlsx"),
                        "xl/worksheets/sheet1.xml", 1000)
    whole = open(path("numbers.xlsx"), "rb").read()
    open(path("truncated.xlsx"), "wb").write(whole[:len(whole) // 2])
    # The signature of an OLE compound file, as an encrypted Office document begins.
    open(path("encrypted.xlsx"), "wb").write(
        b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + bytes(504))


make_xlsx()
make_ods()
make_hostile()
