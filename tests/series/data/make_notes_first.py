#!/usr/bin/python3
"""Makes notes_first.xlsx beside this script: a workbook whose first sheet, "Opis", is notes
(text and one stray year), and whose second, "Podaci", holds a column of years and the data.

Run with Debian's python3 alone (the standard library's zipfile writes the package by hand,
so that the fixture needs no spreadsheet program):
    /usr/bin/python3 tests/series/data/make_notes_first.py
"""
import os
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PACKAGE_REL = "http://schemas.openxmlformats.org/package/2006/relationships"


def cell(ref, value):
    if isinstance(value, str):
        return f'<c r="{ref}" t="inlineStr"><is><t>{value}</t></is></c>'
    return f'<c r="{ref}"><v>{value!r}</v></c>'


def sheet(rows):
    xml = [f'<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="{MAIN}"><sheetData>']
    for r, values in enumerate(rows, start=1):
        xml.append(f'<row r="{r}">')
        xml.extend(cell(f"{chr(ord('A') + c)}{r}", v) for c, v in enumerate(values) if v is not None)
        xml.append("</row>")
    xml.append("</sheetData></worksheet>")
    return "".join(xml)


NOTES = [
    ["Opis"],
    ["Kurs evra na kraju godine, po podacima banke"],
    ["Godina izrade", 2024],
    ["Kolona Kurs je u dinarima"],
]
DATA = [["Godina", "Kurs"]] + [[year, rate] for year, rate in
                               zip(range(2015, 2024), [121.6, 123.5, 118.5, 118.2, 117.6,
                                                       117.6, 117.6, 117.3, 117.2])]

PARTS = {
    "[Content_Types].xml":
        '<?xml version="1.0" encoding="UTF-8"?>'
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/xl/workbook.xml" ContentType='
        '"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
        '<Override PartName="/xl/worksheets/sheet1.xml" ContentType='
        '"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
        '<Override PartName="/xl/worksheets/sheet2.xml" ContentType='
        '"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
        '</Types>',
    "_rels/.rels":
        f'<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="{PACKAGE_REL}">'
        f'<Relationship Id="rId1" Type="{REL}/officeDocument" Target="xl/workbook.xml"/>'
        '</Relationships>',
    "xl/workbook.xml":
        f'<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="{MAIN}" xmlns:r="{REL}"><sheets>'
        '<sheet name="Opis" sheetId="1" r:id="rId1"/><sheet name="Podaci" sheetId="2" r:id="rId2"/>'
        '</sheets></workbook>',
    "xl/_rels/workbook.xml.rels":
        f'<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="{PACKAGE_REL}">'
        f'<Relationship Id="rId1" Type="{REL}/worksheet" Target="worksheets/sheet1.xml"/>'
        f'<Relationship Id="rId2" Type="{REL}/worksheet" Target="worksheets/sheet2.xml"/>'
        '</Relationships>',
    "xl/worksheets/sheet1.xml": sheet(NOTES),
    "xl/worksheets/sheet2.xml": sheet(DATA),
}

with zipfile.ZipFile(os.path.join(HERE, "notes_first.xlsx"), "w", zipfile.ZIP_DEFLATED) as out:
    for name, text in PARTS.items():
        # A fixed date, so that running the script again makes the same bytes.
        info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
        info.compress_type = zipfile.ZIP_DEFLATED
        out.writestr(info, text)
