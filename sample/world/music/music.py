"""Quiet pentatonic loops: a tune over broken chords."""

from assets.recipe import save_music
from assets.synth import bell, flute, melody, pluck

CHORDS = {"C": "C3 G3 C4 D4 E4 . G3 .", "D": "D3 A3 D4 E4 A4 . D4 .", "E": "E3 A3 E4 G4 A4 . E4 .",
          "G": "G2 D3 G3 A3 D4 . G3 .", "A": "A2 E3 A3 C4 E4 . A3 ."}

# name: seconds a beat, voice, a chord for each bar, and the tune, eight beats to the bar
PIECES = {
    "intro":
    (0.36, flute, "A C G A A C D A", "A4 - - C5 E5 - D5 C5  E5 - - - G5 - E5 -  D5 - - E5 D5 C5 G4 -  A4 - - - - - . . "
     "E5 - - G5 A5 - G5 E5  G5 - - - E5 - C5 -  D5 - E5 D5 C5 - G4 -  A4 - - - - - . ."),
    "town": (0.27, pluck, "C A G C A C G C",
             "E5 - G5 A5 G5 - E5 D5  C5 - A4 C5 E5 - - .  D5 - D5 E5 G5 - E5 D5  E5 - C5 - - - . . "
             "A5 - C6 A5 G5 - E5 G5  E5 - D5 C5 G5 - - .  D5 E5 G5 E5 D5 - A4 -  C5 - - - - - . ."),
    "field":
    (0.3, flute, "G D C G E C D G", "D5 - - E5 G5 - A5 -  A5 - G5 E5 D5 - - .  E5 - G5 - C5 - D5 E5  D5 - - - - - . . "
     "E5 - - G5 A5 - C6 -  G5 - E5 - C5 - - .  A4 - C5 D5 E5 - D5 -  G4 - - - - - . ."),
    "snow": (0.44, bell, "A E D A", "E6 . . A5 C6 . . .  G5 . A5 . E5 . . .  D6 . . C6 A5 . G5 .  A5 . . . . . . ."),
    "cave": (0.5, flute, "A A D E", "A3 - - - C4 - A3 -  E4 - - - - - . .  D4 - - C4 D4 - G3 -  E3 - - - - - . ."),
    "verse":
    (0.32, pluck, "D G A D", "D5 E5 A5 - G5 E5 D5 -  G4 A4 D5 - E5 - . .  A5 - G5 E5 C5 - E5 -  D5 - - - - - . ."),
}

for name, (beat, voice, chords, tune) in PIECES.items():
    accompaniment = melody(" ".join(CHORDS[chord] for chord in chords.split()), beat, pluck, ring=1.4)
    piece = melody(tune, beat, voice, ring=0.25 if voice is flute else 1) + accompaniment * 0.45
    save_music(name, piece.echoing(beat * 0.75, 0.25).looped(beat * len(tune.split())))
