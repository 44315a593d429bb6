#!/usr/bin/env python3
"""Writes resources/dictionary/VerificationCodes.json from data/catalogue/efs1-catalogue.tsv.

Run from the repository root: python3 tools/gen-catalogue/gen_catalogue.py
It checks the table first (distinct codes, known blocks, result codes, no markup
characters or line breaks in conditions, block counts per format) and fails loudly.
"""
import csv
import json
import pathlib
import sys
from collections import Counter, OrderedDict

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOURCE = ROOT / "data/catalogue/efs1-catalogue.tsv"
TARGET = ROOT / "resources/dictionary/VerificationCodes.json"
GENERATOR = "tools/gen-catalogue/gen_catalogue.py from data/catalogue/efs1-catalogue.tsv"

# The check blocks of the family in protocol order, with their check counts for
# the 2026 formats, the older formats and a blank format version.
BLOCKS = [
    ("Проверка файла на well-formed", 1, 1, 1),
    ("Проверка файла на соответствие xsd-схеме", 1, 1, 1),
    ("Проверка корректности электронной подписи", 1, 1, 1),
    ("Блок проверок по БД ЕНСИ", 5, 0, 5),
    ("Блок проверок по БД подраздела 2 документа ЕФС-1", 1, 1, 1),
    ("Блок проверок по БД раздела 1.2 документа ЕФС-1", 5, 4, 5),
    ("Блок проверок по БД подраздела 1.1 документа ЕФС-1", 2, 1, 2),
    ("Блок проверок по БД раздела 1.3 документа ЕФС-1", 3, 2, 3),
    ("Проверки по БД сведений о ЗЛ", 1, 1, 1),
    ("Проверки по БД сведений о мероприятии кадрового учета", 5, 5, 5),
    ("Блок общих проверок по БД документов ИС2017", 1, 1, 1),
    ("Проверки по БД реквизитов страхователя", 4, 4, 4),
    ("Блок проверок информации на титульном листе ЕФС-1", 13, 14, 14),
    ("Блок проверок ДНП документа ЕФС-1", 5, 5, 5),
    ("Блок проверок информации подраздела 1.1.3.3 документа ЕФС-1", 9, 9, 9),
    ("Блок проверок ОСС документа ЕФС-1", 131, 128, 131),
    ("Блок проверок информации подраздела 1.2 ЕФС-1", 45, 47, 47),
    ("Блок проверок информации подраздела 1.1 ЕФС-1", 28, 26, 28),
    ("Блок проверок информации подраздела 1.3 ЕФС-1", 23, 24, 24),
    ("Блок проверок по БД для документа ДСВ-3", 1, 2, 2),
    ("Блок проверок Выработка календарная", 2, 2, 2),
    ('Проверки блока "Условия досрочного назначения пенсии"', 3, 3, 3),
    ("Блок проверок Выработка в часах", 3, 3, 3),
    ("Блок проверок Льготный стаж", 11, 11, 11),
    ("Общие для всех документов правила проверки", 1, 1, 1),
    ("Блок проверок Особые условия труда", 1, 1, 1),
    ("Проверки блока Стажевый период", 9, 9, 9),
    ("Блок проверок Территориальные условия", 1, 1, 1),
    ("Блок логических правил проверки фамилии, имени, отчества", 1, 1, 1),
]
RESULT_CODES = {"10": 2, "20": 47, "30": 259, "50": 14}


def fail(message):
    sys.exit(f"gen_catalogue: {message}")


def block_table(rows, keep):
    counts = OrderedDict()
    for row in rows:
        if keep(row):
            counts[row["group"]] = counts.get(row["group"], 0) + 1
    return list(counts.items())


def check(rows):
    codes = [r["verificationCode"] for r in rows]
    if len(set(codes)) != len(codes):
        fail("repeated verification codes: " + ", ".join(c for c, n in Counter(codes).items() if n > 1))
    if codes != sorted(codes, key=lambda c: c.encode()):
        fail("rows are not in verification-code order")
    known = {b[0] for b in BLOCKS}
    for r in rows:
        if r["group"] not in known:
            fail(f"{r['verificationCode']}: unknown block {r['group']!r}")
        if r["resultCode"] not in RESULT_CODES:
            fail(f"{r['verificationCode']}: result code {r['resultCode']}")
        if r["resultCodeOrigin"] not in ("stated", "chosen"):
            fail(f"{r['verificationCode']}: result code origin {r['resultCodeOrigin']}")
        if r["formats"] not in ("all", "2026", "old") or r["efs1_2026"] not in ("true", "false"):
            fail(f"{r['verificationCode']}: formats/flag")
        c = r["condition"]
        if not c.strip() or any(ch in c for ch in "<>\n\r") or len(c) > 1989:
            fail(f"{r['verificationCode']}: bad condition")
        if "ЕФС-1" not in r["documentsList"].split(", "):
            fail(f"{r['verificationCode']}: document list without ЕФС-1")
        if not r["provenance"].strip():
            fail(f"{r['verificationCode']}: no provenance")
    got = Counter(r["resultCode"] for r in rows)
    if dict(got) != RESULT_CODES:
        fail(f"result code distribution {dict(got)}")
    for column, keep in ((1, lambda r: r["formats"] != "old"), (2, lambda r: r["formats"] != "2026"), (3, lambda r: True)):
        want = [(b[0], b[column]) for b in BLOCKS if b[column]]
        if block_table(rows, keep) != want:
            fail(f"block table of format column {column} differs: {block_table(rows, keep)}")


def main():
    with SOURCE.open(encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    check(rows)
    # "Code" numbers the rows in code order; the file lists them by "Code" compared as text
    numbered = list(enumerate(rows, start=1))
    numbered.sort(key=lambda item: str(item[0]))
    lines = []
    for number, r in numbered:
        obj = OrderedDict()
        obj["Code"] = number
        obj["Group"] = r["group"]
        obj["Condition"] = r["condition"]
        obj["efs1_2026"] = r["efs1_2026"] == "true"
        obj["ResultCode"] = int(r["resultCode"])
        obj["DocumentsList"] = r["documentsList"]
        obj["VerificationCode"] = r["verificationCode"]
        obj["_system"] = OrderedDict(
            id=str(number), code=str(number), startDate="2026-01-01T00:00:00", endDate=None,
            created="2026-01-01T00:00:00", changed=None, generator=GENERATOR)
        lines.append(json.dumps(obj, ensure_ascii=False, separators=(", ", ": ")))
    TARGET.parent.mkdir(parents=True, exist_ok=True)
    TARGET.write_text("[\n" + ",\n".join(lines) + "\n]\n", encoding="utf-8")
    print(f"{TARGET.relative_to(ROOT)}: {len(lines)} rows")


if __name__ == "__main__":
    main()
