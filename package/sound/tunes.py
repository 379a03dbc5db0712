"""The music of the lobby and of the seas. `score` explains the notation."""

from sound.instruments import accordion, bell, flute, harp, horn, marimba, steel_pan, ukulele, vibes
from sound.score import Strain, Tune, music

SHAKER = "X.xxX.xxX.xxX.xx"
SOFT_SHAKER = "x...X...x...X..x"

LAGOON_CALYPSO = Tune(
    116,
    (Strain("C F G C C F G C",
            """E5 - G5 E5 - C5 D5 E5 | F5 - A5 F5 - C5 . . | D5 - G5 D5 - B4 C5 D5 | E5 - - C5 - - . . |
               E5 - G5 E5 - G5 C6 - | A5 - F5 A5 - C6 A5 - | G5 - F5 D5 - B4 D5 - | C5 - - - . . . ."""),
     Strain("F C G Am F C Dm G",
            """A5 A5 . A5 - G5 F5 - | G5 G5 . G5 - E5 C5 - | D5 D5 . D5 - E5 F5 - | E5 - - C5 A4 - . . |
               A5 A5 . A5 - B5 C6 - | G5 - E5 G5 - E5 C5 - | D5 - F5 A5 - F5 E5 - | D5 - - - G4 A4 B4 D5""")),
    (steel_pan, marimba), ukulele, ".x.x.xx.", "1--35-5.", ("K.......K.......", SHAKER, "...c..C....c.cC."))

KELP_BOSSA = Tune(
    104,
    (Strain("F Dm Gm C F Dm C F",
            """A4 - C5 F5 - E5 C5 - | D5 - - A4 - - . . | Bb4 - D5 G5 - F5 D5 - | E5 - - C5 - - . . |
               A4 - C5 F5 - G5 A5 - | F5 - - D5 - E5 F5 - | G5 - E5 C5 - D5 E5 - | F5 - - - - . . ."""),
     Strain("Bb Am Gm F Bb Am Gm C",
            """. D5 F5 Bb5 - A5 G5 - | A5 - - E5 - - C5 - | . Bb4 D5 G5 - F5 E5 - | F5 - - C5 - - A4 - |
               . D5 F5 Bb5 - C6 Bb5 - | A5 - E5 A5 - G5 E5 - | D5 - - G5 - F5 D5 - | C5 - - - . G4 Bb4 -""")),
    (flute, vibes), ukulele, "x.x..x.x", "1--55--1", ("K.....K.K.......", SHAKER, "W.....W.....W..."), 0.08)

WRECK_SHANTY = Tune(
    138,
    (Strain("Dm Dm C C Dm F C Dm",
            """D5 - A4 D5 - E5 | F5 E5 D5 A5 - - | G5 - E5 C5 - E5 | G5 F5 E5 C5 - - |
               D5 - A4 D5 - E5 | F5 G5 A5 C6 - A5 | G5 E5 C5 E5 - C5 | D5 - - D5 - ."""),
     Strain("F F C C Bb F Gm A",
            """A5 - A5 A5 G5 F5 | C6 - - A5 - - | G5 - G5 G5 F5 E5 | G5 - - C5 - - |
               D5 F5 Bb5 Bb5 - G5 | A5 - F5 C5 - F5 | G5 F5 D5 Bb4 - D5 | C#5 - E5 A4 - .""")),
    (accordion, flute), ukulele, ".xx.xx", "1-.5-.", ("K.....K.....", "X.x.x.X.x.x.", "......S....."))

TEMPLE_AIR = Tune(
    92,
    (Strain("Am G F G Am C G Am",
            """E5 - - A5 - G5 E5 - | D5 - - G5 - E5 D5 - | C5 - A4 C5 F5 - E5 - | D5 - - - - . B4 D5 |
               E5 - - A5 - B5 C6 - | G5 - - E5 - G5 E5 - | D5 - B4 D5 G5 - B4 - | A4 - - - - - . ."""),
     Strain("F C Dm Am F C Dm Em",
            """A5 - - - C6 - A5 - | G5 - - - E5 - C5 - | D5 - F5 - A5 - F5 - | E5 - - - - . C5 E5 |
               F5 - A5 - C6 - D6 - | C6 - G5 - E5 - G5 - | F5 - E5 - D5 - A4 - | B4 - - - - - . .""")),
    (flute, bell), harp, "01234321", "1---5--.", ("T.........T.....", SOFT_SHAKER, "....c......c..C."), 0.12, 0.4)

CRYSTAL_WALTZ = Tune(
    108,
    (Strain("Em C G D Em C D G",
            """B5 - G5 - E5 G5 | C6 - - - G5 - | B5 - G5 - D5 G5 | A5 - - - F#5 - |
               G5 - B5 - E6 - | E6 - D6 C6 G5 - | A5 - D6 - F#5 - | G5 - - - . ."""),
     Strain("C G Am Em C G Am B",
            """E5 G5 C6 - B5 C6 | D6 - B5 - G5 - | E5 A5 C6 - B5 A5 | B5 - G5 - E5 - |
               E5 G5 C6 - D6 E6 | D6 - B5 - G5 B5 | C6 - A5 - E5 - | F#5 - - - D#5 -""")),
    (bell, vibes), harp, "012432", "1---5-", ("K...........", "....x...x..x"), 0.12, 0.45)

VOLCANO_DANCE = Tune(
    122,
    (Strain("Gm Gm F Gm Gm Bb F Gm",
            """G4 . G4 Bb4 - D5 C5 Bb4 | D5 - - G4 - - . . | F4 . F4 A4 - C5 Bb4 A4 | Bb4 - G4 - . . D4 F4 |
               G4 . G4 Bb4 - D5 F5 G5 | F5 - D5 Bb4 - D5 F5 - | C5 - A4 F4 - A4 C5 A4 | G4 - - - . . . ."""),
     Strain("Eb F Gm Gm Eb F Cm D",
            """G5 - - Eb5 - - Bb4 - | A4 - C5 - F5 - Eb5 - | D5 - - Bb4 - C5 D5 - | G5 - D5 - . . . . |
               G5 - - Bb5 - - G5 - | A5 - F5 - C5 - F5 - | Eb5 - G5 Eb5 - D5 C5 - | D5 - - - A4 - F#4 -""")),
    (marimba, horn), marimba, "0.20.212", "1-.1-.5.", ("K.....T.K...T.T.", SHAKER, "..c.C..c..c.C.cc"), 0.07)

ICE_DRIFT = Tune(
    100,
    (Strain("D A Bm G D A G D",
            """F#5 - A5 - D6 - A5 F#5 | E5 - A5 - C#6 - - . | D5 - F#5 - B5 - A5 F#5 | G5 - - - D5 - . . |
               F#5 - A5 - D6 - E6 D6 | C#6 - A5 - E5 - A5 - | B5 - A5 G5 D5 - E5 - | D5 - - - - . . ."""),
     Strain("G D Em Bm G D Em A",
            """. B5 - A5 G5 - B5 - | A5 - - F#5 D5 - . . | . G5 - F#5 E5 - G5 - | F#5 - - D5 B4 - . . |
               . B4 D5 G5 B5 - D6 - | A5 - F#5 - A5 - D6 - | B5 - G5 - E5 - G5 - | E5 - - - C#5 - E5 -""")),
    (vibes, bell), harp, "02130213", "1--1--5-", ("K.....K.........", SOFT_SHAKER, "....W.......W..."), 0.1, 0.4)

PARADE_MARCH = Tune(
    136,
    (Strain("F F Bb F F Gm C F",
            """C5 . C5 C5 F5 - A5 - | G5 F5 E5 F5 C5 - . . | D5 . D5 D5 F5 - Bb5 - | A5 G5 F5 G5 A5 - . . |
               C5 . C5 C5 F5 - A5 - | Bb5 A5 G5 A5 Bb5 - D5 - | C5 E5 G5 Bb5 A5 - G5 - | F5 - F5 F5 F5 - . ."""),
     Strain("Bb F C F Bb F G C",
            """Bb5 - - F5 D5 - F5 - | A5 - - F5 C5 - F5 - | G5 . G5 G5 E5 - G5 - | A5 - F5 - C5 - . . |
               Bb5 - - F5 D5 F5 Bb5 - | C6 - - A5 F5 - A5 - | G5 . G5 A5 B5 - G5 - | C6 - G5 - E5 - . .""")),
    (horn, steel_pan), ukulele, ".x.x.x.x", "1.5.1.5.", ("K...K...K...K...", "..X...X...X...X.", "....S..S....S.SS"))

HARBOUR_MORNING = Tune(
    98,
    (Strain("G Em C D G Em D G",
            """B4 - D5 - G5 - F#5 G5 | E5 - - B4 - - . . | C5 - E5 - G5 - A5 G5 | F#5 - - D5 - - . . |
               B4 - D5 - G5 - A5 B5 | G5 - - E5 - G5 E5 - | D5 - F#5 A5 - G5 F#5 - | G5 - - - . . . ."""),
     Strain("C G Am D C G Am D",
            """E5 - G5 E5 - G5 C6 - | B5 - - G5 - - D5 - | C5 - E5 C5 - E5 A5 - | F#5 - - A5 - - . . |
               G5 - E5 G5 - A5 G5 - | D5 - B4 D5 - G5 B5 - | A5 - E5 C5 - E5 C5 - | A4 - - - D5 - C5 -""")),
    (marimba, flute), ukulele, "x.xx.xxx", "1--.5-3.", ("K.......K.......", SOFT_SHAKER, "....c..C....c..."), 0.06)

SETTING_SAIL = Tune(
    110,
    (Strain("Bb Eb Bb F Bb Eb F Bb",
            """F5 D5 . F5 - Bb5 - . | G5 Eb5 . G5 - Bb5 - . | F5 - D5 Bb4 - D5 F5 - | C5 - - - . A4 C5 Eb5 |
               D5 Bb4 . D5 - F5 - . | G5 - Bb5 G5 - Eb5 G5 - | F5 - Eb5 C5 - A4 C5 - | Bb4 - - - . . . ."""),
     Strain("Gm Eb Bb F Gm Eb Cm F",
            """G5 - - D5 - G5 A5 - | Bb5 - - G5 - - Eb5 - | F5 - - D5 - F5 Bb5 - | A5 - - F5 - - . . |
               G5 - - D5 - G5 A5 - | Bb5 - G5 Eb5 - G5 Bb5 - | C6 - G5 Eb5 - D5 C5 - | F5 - - - C5 - Eb5 -""")),
    (steel_pan, vibes), marimba, ".x.x.x.x", "1-.5-.8.", ("K.......K.......", SHAKER, "......W.....W..."))

SEAS = [LAGOON_CALYPSO, KELP_BOSSA, WRECK_SHANTY, TEMPLE_AIR, CRYSTAL_WALTZ, VOLCANO_DANCE, ICE_DRIFT]

for number, tune in enumerate(SEAS):
    music(f"sounds/BGSound{number}.mp3", tune)
music("sounds/WaveEnter.mp3", PARADE_MARCH)
music("sounds/HallBackMusic.mp3", HARBOUR_MORNING)
music("sounds/RoomBackMusic.mp3", SETTING_SAIL)
