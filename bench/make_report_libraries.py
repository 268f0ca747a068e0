#!/usr/bin/env python3
"""Writes stand-in text libraries of the natal reports into the current folder, for the
report harness: every library a report names that the folder does not hold yet (names
compared without regard to case, as the program finds them), with as many paragraphs as
its layout has, each of eight lines of neutral text naming the library and the
paragraph. Never shipped: the program's own libraries come from the text writers.

usage: make_report_libraries.py
"""
import os
import sys

SIGNS = ["Ariete", "Toro", "Gemelli", "Cancro", "Leone", "Vergine", "Bilancia", "Scorpion", "Sagittar",
         "Capricor", "Acquario", "Pesci"]
PLANETS = ["Sole", "Luna", "Mercurio", "Venere", "Marte", "Giove", "Saturno", "Urano", "Nettuno", "Plutone"]

LAYOUTS = (
    # portrait
    [("PRESENT1.CHI", 10), ("SOLUSEG.CHI", 24), ("ASCENDEN.CHI", 14), ("intermez.CHI", 4), ("cuspid.CHI", 40),
     ("casegnfo.CHI", 24), ("random2.CHI", 6), ("solcase.CHI", 49), ("mercurio.CHI", 25), ("venere.CHI", 25),
     ("giove.CHI", 60), ("random4.CHI", 6), ("aspetti.CHI", 132), ("finale.CHI", 6)]
    + [(sign + ".CHI", 12) for sign in SIGNS]
    # child
    + [("bpremes.12", 1), ("BSEGSO1.12", 12), ("BSEGASC.12", 13), ("BSEGLUN.12", 12), ("BPIANANG.12", 41),
       ("BCASAFOR.12", 12), ("bsegnfor.12", 24), ("BINTERM.12", 4), ("BIDEMSOA.12", 1), ("BSOCASA.12", 12),
       ("BLUCASA.12", 12), ("BMACASA.12", 25), ("BINTASP.12", 1), ("aspetti.12", 132), ("BFINE.12", 3)]
    + [("BBSO" + suffix + ".12", 11) for suffix in
       ["Ar", "To", "Ge", "Ca", "Le", "Ve", "Bi", "Sc", "Sa", "CP", "AC", "Pe"]]
    # medical
    + [("PREMEDIC.MED", 1), ("AMESOSE.MED", 25), ("AMEPIASE.MED", 37), ("6CASA.MED", 1), ("AMEDSEGN.MED", 12),
       ("AMESEGN2.MED", 12), ("AMEDCASE.MED", 19), ("AMECON.MED", 3), ("AMEASP.MED", 132), ("AMEDDOMI.MED", 10)]
    + [("AME%d%s.MED" % (sign, "SOAS" if sign <= 9 else "SOA"), 12) for sign in range(1, 13)]
    # work
    + [("premessa.la1", 4), ("sole_asc.LA1", 144), ("dominant.la1", 10), ("cusp_dec.la1", 12),
       ("cusp_ses.LA1", 12), ("aspetti.la1", 198)]
    + [(planet + ".la1", 24 if planet in PLANETS[1:5] else 12) for planet in PLANETS]
    # aesthetic
    + [("soleseg.es1", 13), ("ascend.es1", 24), ("LUVE.es1", 24), ("DOMINANT.es1", 13), ("CASE.es1", 31),
       ("ASPETTI.es1", 133)]
    # esoteric
    + [("ESOTERICO.TXT", 552)]
    # couple
    + [("introdas.cop", 1), ("inter1as.cop", 1), ("soleasci.cop", 12), ("lunaasci.cop", 12), ("veneasci.cop", 12),
       ("inter3as.cop", 1), ("trasasci.cop", 4), ("inter2as.cop", 1), ("duasasci.cop", 10), ("inter4as.cop", 1),
       ("slanosas.cop", 1), ("FINALE.cop", 2), ("quantita.cop", 1)]
    + [(first + "ASASCI.cop", 36) for first in ["So", "Lu", "Me", "Ve", "Ma", "As", "Gi", "Sa"]]
)

LINES_PER_PARAGRAPH = 8


def main():
    if len(sys.argv) != 1:
        sys.exit(__doc__)
    present = {name.upper() for name in os.listdir(".")}
    for name, paragraphs in LAYOUTS:
        if name.upper() in present:
            continue
        with open(name, "w", newline="") as library:
            for n in range(1, paragraphs + 1):
                for line in range(1, LINES_PER_PARAGRAPH + 1):
                    library.write(f"{name} paragrafo {n}, riga {line}: testo di prova per la misura dei tempi.\r\n")
                library.write("FINE\r\n")


main()
