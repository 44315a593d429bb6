#!/usr/bin/env python3
"""Writes the classifier dictionaries of resources/dictionary/ in the embedded format.

Run from the repository root:
    python3 tools/gen-dictionaries/gen_dictionaries.py --classifiers /work/shared/data/classifiers

Sources (every row's "_system" names its generator and source):
- OKVED.json, OKSM.json, OKOGU.json, OKZ.json: the public classifier files in --classifiers
  (okved2.json, oksm.json, okogu.json, okz.json); OKSM is completed with the withdrawn
  numeric codes of Debian's iso-codes (iso_3166-3.json, Russian names from its catalogue).
- Conempmedorganiz.json, Codconditempmedicorg.json: data/dictionaries/medical-conditions.tsv.
- PolicyholderCategory.json: data/dictionaries/policyholder-categories.tsv.
- ProfessionCode.json, Profemstatemunicins.json: no data available; written empty.
"""
import argparse
import csv
import gettext
import json
import pathlib
from collections import OrderedDict

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "resources/dictionary"
DATA = ROOT / "data/dictionaries"
GENERATOR = "tools/gen-dictionaries/gen_dictionaries.py"
STAMP = "2026-01-01T00:00:00"


def system(number, code, source):
    return OrderedDict(id=str(number), code=str(code), startDate=STAMP, endDate=None, created=STAMP, changed=None,
                       generator=f"{GENERATOR} from {source}")


def write(name, rows):
    path = OUT / f"{name}.json"
    if not rows:
        path.write_text("[]\n", encoding="utf-8")
    else:
        lines = [json.dumps(r, ensure_ascii=False, separators=(", ", ": ")) for r in rows]
        path.write_text("[\n" + ",\n".join(lines) + "\n]\n", encoding="utf-8")
    print(f"{path.relative_to(ROOT)}: {len(rows)} rows")


def tsv(path):
    with path.open(encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def okved(src):
    rows = []
    for i, r in enumerate(json.loads((src / "okved2.json").read_text(encoding="utf-8")), start=1):
        row = OrderedDict(Code=r["c"], Name=r["n"], Status="ACTIVE", Version1="2.0")
        if r.get("p"):
            row["Gruppa"] = r["p"]
        row["_system"] = system(i, r["c"], "okved2.json")
        rows.append(row)
    return rows


def oksm(src, iso_codes):
    rows = []
    seen = set()
    for i, r in enumerate(json.loads((src / "oksm.json").read_text(encoding="utf-8")), start=1):
        code, a2, a3, short, full = r[0], r[1], r[2], r[3], r[4]
        row = OrderedDict(Code=code, Status="ACTIVE", AlfaCode2=a2, AlfaCode3=a3, ShortName=short)
        if full:
            row["FullName"] = full
        row["_system"] = system(i, code, "oksm.json")
        rows.append(row)
        seen.add(code)
    withdrawn = json.loads((iso_codes / "iso_3166-3.json").read_text(encoding="utf-8"))["3166-3"]
    try:
        ru = gettext.translation("iso_3166-3", localedir="/usr/share/locale", languages=["ru"])
    except OSError:
        ru = gettext.NullTranslations()
    number = len(rows)
    for r in sorted(withdrawn, key=lambda x: x.get("numeric", "")):
        code = r.get("numeric")
        if not code or code in seen:
            continue
        seen.add(code)
        number += 1
        row = OrderedDict(Code=code, Status="ARCHIVE", AlfaCode2=r["alpha_2"], AlfaCode3=r["alpha_3"],
                          ShortName=ru.gettext(r["name"]).upper())
        if "withdrawal_date" in r:
            row["EndDate"] = r["withdrawal_date"]
        row["_system"] = system(number, code, "iso-codes iso_3166-3.json")
        rows.append(row)
    return rows


def okogu(src):
    rows = []
    for i, r in enumerate(json.loads((src / "okogu.json").read_text(encoding="utf-8")), start=1):
        row = OrderedDict(Code=r[0], Status="ACTIVE", FullName=r[1])
        if r[2]:
            row["ShortName"] = r[2]
        row["_system"] = system(i, r[0], "okogu.json")
        rows.append(row)
    return rows


def okz(src):
    data = json.loads((src / "okz.json").read_text(encoding="utf-8"))
    number_of = {r[0]: int(r[7]) for r in data}
    rows = []
    for r in data:
        code, name, control, parent, number = r[0], r[1], r[2], r[3], int(r[7])
        row = OrderedDict()
        if not parent:  # the top groups carry their numbers as text
            row["Code"] = str(number)
            row["Name"] = name
            row["Code_Zap"] = code
        else:
            row["Code"] = number
            row["Name"] = name
            row["Code_Zap"] = int(code) if not code.startswith("0") else code
            row["Parent"] = str(number_of[parent])
            row["Control"] = control
            row["CodeOKZ"] = f"{code}.{control}"
        row["_system"] = system(number, number, "okz.json")
        rows.append(row)
    return rows


def medical():
    source = "data/dictionaries/medical-conditions.tsv"
    table = tsv(DATA / "medical-conditions.tsv")
    kinds = OrderedDict()
    for r in table:
        kinds.setdefault(r["shortName"], r["kindCode"])
    conemp = []
    for n, (short, kind) in enumerate(kinds.items(), start=1):
        conemp.append(OrderedDict(Code=int(kind), Name=short, ShortName=short, efs1_2024=True, efs1_2026=True,
                                  _system=system(n, kind, source)))
    codcond = []
    for n, r in enumerate(table, start=1):
        codcond.append(OrderedDict(Code=n, efs1_2024=True, efs1_2026=True, CodeOfConditions=r["value"],
                                   KindOfConditions=r["kindCode"], NameOfConditions=f"{r['shortName']}, значение {r['value']}",
                                   _system=system(n, n, source)))
    return conemp, codcond


def policyholder():
    source = "data/dictionaries/policyholder-categories.tsv"
    rows = []
    for n, r in enumerate(tsv(DATA / "policyholder-categories.tsv"), start=1):
        kind = r["kind"]
        row = OrderedDict()
        for flag in ("FL", "IO", "IP", "OP", "UL"):
            row[flag] = flag == kind
        row["Code"] = int(r["code"])
        row["CategoryCode"] = r["categoryCode"]
        row["CategoryState"] = "ACTIVE"
        row["Usedstatements"] = True
        row["CategoryPolicyholder"] = r["categoryPolicyholder"]
        row["_system"] = system(n, r["code"], source)
        rows.append(row)
    return rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--classifiers", required=True, type=pathlib.Path)
    parser.add_argument("--iso-codes", default=pathlib.Path("/usr/share/iso-codes/json"), type=pathlib.Path)
    args = parser.parse_args()
    write("OKVED", okved(args.classifiers))
    write("OKSM", oksm(args.classifiers, args.iso_codes))
    write("OKOGU", okogu(args.classifiers))
    write("OKZ", okz(args.classifiers))
    conemp, codcond = medical()
    write("Conempmedorganiz", conemp)
    write("Codconditempmedicorg", codcond)
    write("PolicyholderCategory", policyholder())
    write("ProfessionCode", [])
    write("Profemstatemunicins", [])


if __name__ == "__main__":
    main()
