"""The 41 built-in tracks: file, name, published length, and where the geometry comes from.

A measured track names its centre-line file in the racetracks data; an approximate one gives its layout
(see layout.py): the heading of the start straight in degrees (0 east, 90 north), the direction it is
driven (+1 anticlockwise, -1 clockwise), the road width in metres and the elements from the start line on.
"""
from collections import namedtuple

MILE = 1609.344

Track = namedtuple("Track", "file name published note source")
Measured = namedtuple("Measured", "csv")
Layout = namedtuple("Layout", "heading direction width text")


def _km(v):
    return v * 1000.0


TRACKS = [
    Track("Phoenix.TK", "Phoenix", 1.0 * MILE, "1.0 mi oval with the back-straight dogleg",
          Layout(0, +1, 16, "S190 L150/180 S150 L250/20 S150 L170/* S200")),
    Track("IndianapolisMotorSpeedway.TK", "Indianapolis Motor Speedway", 2.5 * MILE, "2.5 mi oval",
          Measured("IMS")),
    Track("IndianapolisGrandPrix.TK", "Indianapolis Grand Prix", 2.605 * MILE,
          "2.605 mi road course inside the oval, run clockwise",
          Layout(90, -1, 15, "S500 R30/90 S50 L40/40 R40/70 S150 R30/60 S400 L40/70 R40/70 "
                             "S400 R40/40 L40/40 S200 R150/90 S150 R240/* S700")),
    Track("Loudon.TK", "Loudon", 1.058 * MILE, "1.058 mi flat paper-clip oval",
          Layout(0, +1, 17, "S260 L105/180 S520 L105/* S260")),
    Track("WatkinsGlen.TK", "Watkins Glen", 3.4 * MILE, "3.4 mi long course with the Boot",
          Layout(270, -1, 12, "S350 R30/90 S120 L150/30 R150/45 L200/20 S700 R20/60 L20/120 R20/60 "
                              "S100 R120/130 S400 L80/60 S250 R40/110 S200 R50/40 S200 R60/* S250 "
                              "R40/20 S300")),
    Track("MidOhio.TK", "Mid-Ohio", 2.258 * MILE, "2.258 mi road course with the Keyhole",
          Layout(0, -1, 12, "S300 L60/45 S100 R40/180 S1000 R25/120 S200 L60/60 R60/60 S200 L50/40 "
                            "R50/60 L50/40 S300 R80/* S200 R50/60 S300")),
    Track("Portland.TK", "Portland International", 1.967 * MILE, "1.967 mi road course",
          Layout(90, -1, 12, "S450 R30/60 L30/60 S400 R200/20 S100 R40/90 S50 R40/70 S600 L80/20 "
                             "R80/20 S400 R30/60 L30/60 S200 R80/90 S40 R80/* S300")),
    Track("Nazareth.TK", "Nazareth", 0.946 * MILE, "0.946 mi tri-oval",
          Layout(0, +1, 15, "S150 L130/115 S220 L150/125 S180 L140/* S90")),
    Track("Pocono.TK", "Pocono", 2.5 * MILE, "2.5 mi triangular superspeedway",
          Layout(0, +1, 18, "S570 L230/137 S930 L180/100 S540 L320/* S570")),
    Track("Michigan.TK", "Michigan", 2.0 * MILE, "2.0 mi D-shaped oval",
          Layout(0, +1, 22, "L900/12 S200 L280/168 S683 L280/168 S200 L900/*")),
    Track("Milwaukee.TK", "Milwaukee", 1.015 * MILE, "1.015 mi flat oval",
          Layout(0, +1, 15, "S200 L140/180 S420 L140/* S220")),
    Track("RoadAmerica.TK", "Road America", 4.048 * MILE, "4.048 mi road course with the Kink",
          Layout(0, -1, 12, "S700 R40/90 S600 R60/90 S1000 L40/90 S250 R40/90 S300 R150/90 S500 "
                            "R400/30 L400/30 S500 R40/* S300 L40/40 R40/40 S400")),
    Track("Buenos.TK", "Buenos Aires", _km(4.259), "4.259 km circuit No. 6",
          Layout(0, -1, 12, "S500 R30/90 L30/90 S200 R40/90 S300 R25/120 S250 L40/60 R40/60 S200 "
                           "L30/90 R30/90 S400 R80/* S600")),
    Track("Adelaide.TK", "Adelaide", _km(3.780), "3.780 km street circuit",
          Layout(0, -1, 12, "S300 L30/60 R30/80 S200 R40/70 S250 L40/90 S150 R40/90 S250 R60/40 S900 "
                            "R25/130 S350 R50/50 S250 L40/40 R40/* S300")),
    Track("AlbertPark.TK", "Albert Park", _km(5.303), "5.303 km", Measured("Melbourne")),
    Track("Austria.TK", "Austria A1-Ring", _km(4.318), "4.318 km", Measured("Spielberg")),
    Track("Spa.TK", "Spa-Francorchamps", _km(7.004), "7.004 km", Measured("Spa")),
    Track("Brazil.TK", "Interlagos", _km(4.309), "4.309 km", Measured("SaoPaulo")),
    Track("Montreal.TK", "Montreal", _km(4.361), "4.361 km", Measured("Montreal")),
    Track("Tremblant.TK", "Mont-Tremblant", 2.65 * MILE, "2.65 mi road course",
          Layout(0, -1, 12, "S300 L60/60 R40/90 S200 L80/50 R50/90 S600 R40/120 S200 L70/70 R60/60 "
                            "S400 R40/90 S300 L60/60 R60/* S300 R60/70 S250")),
    Track("Mosport.TK", "Mosport", 2.459 * MILE, "2.459 mi road course",
          Layout(0, -1, 12, "S350 R120/60 L150/40 R100/80 S250 R50/60 R25/20 S900 R150/60 L200/25 "
                            "R100/* S400")),
    Track("Toronto.TK", "Toronto", 1.755 * MILE, "1.755 mi street circuit",
          Layout(0, -1, 12, "S300 R30/90 S200 L30/90 R30/90 S300 R30/90 S900 R25/90 S300 L40/20 R40/60 "
                            "S200 R40/* S200")),
    Track("AalBorg.TK", "Aalborg", _km(2.2), "2.2 km street circuit (length estimated)",
          Layout(0, -1, 11, "S300 R25/90 S250 R25/90 S150 L25/90 S150 R25/90 S300 R25/90 S120 "
                            "L25/60 R25/* S250")),
    Track("BrandsHatch.TK", "Brands Hatch", _km(3.908), "3.908 km Grand Prix circuit",
          Measured("BrandsHatch")),
    Track("CastleCombes.TK", "Castle Combe", 1.85 * MILE, "1.85 mi airfield circuit",
          Layout(0, -1, 12, "S400 R300/20 S400 R60/100 S300 L40/50 R40/50 S300 R80/110 S400 R100/* "
                            "S200 L30/40 R30/40 S100")),
    Track("Donington.TK", "Donington", 2.5 * MILE, "2.5 mi Grand Prix circuit with the Melbourne loop",
          Layout(0, -1, 11, "S300 R50/100 L120/60 R100/40 S100 R60/100 S150 L150/50 S200 R70/60 "
                            "S200 R60/70 S700 L40/40 R40/40 S200 R30/70 S250 R35/* S300")),
    Track("Silverstone.TK", "Silverstone", _km(5.891), "5.891 km", Measured("Silverstone")),
    Track("MagnyCours.TK", "Magny-Cours", _km(4.411), "4.411 km",
          Layout(0, -1, 12, "S400 L100/60 R70/180 S200 R300/30 S900 R20/150 S200 L60/50 R60/50 S250 "
                               "L20/150 S300 R40/60 L40/60 S200 R40/90 S300 R30/* L30/40 S200")),
    Track("Hockenheim.TK", "Hockenheim", _km(4.574), "4.574 km", Measured("Hockenheim")),
    Track("Nurburgring.TK", "Nurburgring", _km(5.148), "5.148 km Grand Prix circuit",
          Measured("Nuerburgring")),
    Track("Zandvoort.TK", "Zandvoort", _km(4.307), "4.307 km", Measured("Zandvoort")),
    Track("Hungary.TK", "Hungaroring", _km(4.381), "4.381 km", Measured("Budapest")),
    Track("Fiorano.TK", "Fiorano", _km(2.976), "2.976 km test track (its bridge crossing left out)",
          Layout(0, -1, 11, "S400 R40/120 L50/60 R40/90 S250 R60/60 L40/90 R40/* S300 R30/90 S200 "
                            "L40/60 R40/80 S200")),
    Track("Imola.TK", "Imola", _km(4.909), "4.909 km, run anticlockwise",
          Layout(0, +1, 12, "S500 L60/20 R30/50 L30/20 S400 R40/40 L40/40 S300 L25/170 S500 L60/50 "
                          "S100 R50/60 S80 R50/40 S250 R25/60 L25/60 S200 L150/70 S300 L50/90 S400 "
                          "L50/* S300 R40/30 L40/40 S300")),
    Track("Monza.TK", "Monza", _km(5.793), "5.793 km", Measured("Monza")),
    Track("Suzuka.TK", "Suzuka", _km(5.807), "5.807 km figure of eight", Measured("Suzuka")),
    Track("Sepang.TK", "Sepang", _km(5.543), "5.543 km", Measured("Sepang")),
    Track("Monaco.TK", "Monaco", _km(3.337), "3.337 km street circuit",
          Layout(20, -1, 9, "S350 R20/90 S200 L300/20 S200 L50/80 R30/70 S150 R20/100 S80 L10/180 "
                           "S60 R20/90 S60 R20/90 S100 R300/70 S300 L20/50 R20/50 S300 L40/50 S100 "
                           "L30/40 R30/40 S60 R30/40 L30/40 S100 R15/* S60 R20/80 S200")),
    Track("Estoril.TK", "Estoril", _km(4.182), "4.182 km",
          Layout(0, -1, 12, "S500 R80/100 S200 R40/60 S300 L40/90 S150 R40/60 S300 R25/90 S600 "
                            "L30/70 R30/70 S200 L50/90 R40/60 S250 R100/* S300")),
    Track("Barcelona.TK", "Barcelona", _km(4.655), "4.655 km", Measured("Catalunya")),
    Track("Jerez.TK", "Jerez", _km(4.428), "4.428 km",
          Layout(0, -1, 12, "S400 R30/120 S150 L60/60 S100 R80/50 S150 R100/50 S700 R25/120 S200 "
                          "L80/60 R80/40 S200 R60/60 S150 L50/40 R50/60 S250 R30/* S300")),
]
