#!/usr/bin/python3
"""Writes data/milescodes/area_codes.csv: every geographic US area code in
service with its state, as Google's libphonenumber knows them (Debian's
python3-phonenumbers). Run once at development time; the build reads only
the CSV it leaves.

usage: tools/reference_sources/area_codes.py data/milescodes
"""
import collections
import csv
import os
import sys

import phonenumbers
from phonenumbers.geodata import GEOCODE_DATA

# Exchange numbers tried per area code: an area code is in service when the
# numbering plan takes a number in it as valid.
SAMPLE_LINES = ["2345678", "5551234", "7654321", "3216547", "4567890"]

# Descriptions that name a city or a region rather than the state.
SPECIAL = {"Philadelphia": "PA", "Washington State": "WA", "Washington D.C.": "DC"}


def read_states(folder):
    with open(os.path.join(folder, "states.csv"), newline="") as f:
        rows = list(csv.DictReader(f))
    names = {r["StateName"]: r["StateCode"] for r in rows}
    return names, {r["StateCode"] for r in rows}


def state_of(description, names, codes):
    if description in SPECIAL:
        return SPECIAL[description]
    if description in names:
        return names[description]
    tail = description.rsplit(", ", 1)
    if len(tail) == 2 and tail[1] in codes:
        return tail[1]
    return None


def in_service(npa):
    for line in SAMPLE_LINES:
        number = phonenumbers.parse("+1%d%s" % (npa, line))
        if phonenumbers.is_valid_number(number):
            return phonenumbers.region_code_for_number(number) == "US"
    return False


def state_of_area(npa, names, codes):
    whole = GEOCODE_DATA.get("1%d" % npa, {}).get("en")
    if whole:
        return state_of(whole, names, codes)
    # Only longer prefixes (one per exchange): the state most of them name.
    votes = collections.Counter()
    prefix = "1%d" % npa
    for key, value in GEOCODE_DATA.items():
        if key.startswith(prefix) and len(key) > 4:
            state = state_of(value.get("en", ""), names, codes)
            if state:
                votes[state] += 1
    return votes.most_common(1)[0][0] if votes else None


def main():
    folder = sys.argv[1]
    names, codes = read_states(folder)
    rows = []
    for npa in range(200, 1000):
        if not in_service(npa):
            continue
        state = state_of_area(npa, names, codes)
        if state:  # toll-free, premium and other non-geographic codes have none
            rows.append((str(npa), state))
    with open(os.path.join(folder, "area_codes.csv"), "w", newline="") as f:
        out = csv.writer(f, lineterminator="\n")
        out.writerow(["AreaCode", "StateCode"])
        out.writerows(rows)
    print("%d area codes, %d states, libphonenumber %s" % (len(rows), len({s for _, s in rows}),
                                                           phonenumbers.__version__))


if __name__ == "__main__":
    main()
