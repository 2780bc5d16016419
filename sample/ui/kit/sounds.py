"""Every sound under UISound/. Names are case-sensitive."""

from assets.recipe import save_sound
from assets.synth import bell, drum, melody, noise, pluck, tone


def knock(pitch):
    return tone(pitch, 0.07, partials=((1, 1), (2.7, 0.4)), decay=6) + noise(0.02, 3000) * 0.3


page = noise(0.16, 3500, attack=0.05) + noise(0.08, 1800).after(0.09) * 0.6
anvil = bell("A6", 0.4) + drum(200, 0.1)
fanfare = melody("C5 D5 E5 G5 A5 C6 -", voice=pluck) + bell("C7", 0.9).after(0.5) * 0.4

SOUNDS = {
    "UITAB": knock(880),
    "uitab": knock(780),
    "ibtn": knock(1040),
    "mousedown": knock(620),
    "haoyoupindao": knock(700) + knock(940).after(0.05),
    "bigbutton": drum(180, 0.2) + pluck("G4", 0.3),
    "check": melody("E6 A6", 0.05, ring=0.1),
    "countdown": bell("A5", 0.25),
    "dianjijineng": tone(500, 0.14, to=1100) + noise(0.1, 4000) * 0.2,
    "enter": melody("G4 D5 G5", 0.07, pluck),
    "enter2": melody("D5 A5", 0.06, pluck, 0.3),
    "out": melody("A5 D5", 0.06, pluck, 0.3),
    "fanhui": melody("E5 A4", 0.05, pluck, 0.2),
    "uichuxian": page * 0.5 + melody("A4 E5", 0.05, pluck, 0.25),
    "error": melody("E3 C3", 0.11, pluck, 0.1),
    "beibaofanye": page,
    "haoyoufanye": page + knock(700) * 0.4,
    "zhenglibeibao": page + page.after(0.12) + knock(520).after(0.3),
    "diuqi": noise(0.14, 1200, attack=0.06) + drum(110).after(0.12),
    "tuoruzhuangbei": drum(160, 0.12) + bell("E6", 0.2) * 0.4,
    "tuoxiazhuangbei": noise(0.12, 2200, attack=0.03) + knock(420).after(0.06),
    "baoshituoru": melody("B6 E7", 0.05, ring=0.25),
    "jiandingcailiao": knock(520) + bell("G6", 0.3).after(0.04) * 0.5,
    "zhuangbeijianding": melody("E6 G6 B6 E7", 0.06).echoing(),
    "zhuangbeiqianghua": anvil + anvil.after(0.18) + melody("G5 C6 E6").after(0.36),
    "zhuangbeishengji": anvil + fanfare.after(0.15),
    "qianghuashibai": anvil + melody("E4 D4 A3", 0.14, pluck).after(0.15),
    "pifengjinhua": melody("A5 C6 E6 A6", 0.05, ring=0.3),
    "jihuochenghao": melody("G5 C6 E6 G6 -", 0.08).echoing(),
    "mail": melody("E6 C6 G6", 0.12),
    "msgsend": tone(700, 0.12, to=1500),
    "miandan": melody("C6 E6 G6 C7 G6 C7", 0.06),
    "scorefill": melody("C6 D6 E6 G6 A6 C7", 0.04, ring=0.08),
    "xingjistar": bell("E7", 0.4).echoing(0.07),
    "win": fanfare + drum(),
    "loss": melody("A4 G4 E4 D4 A3 -", 0.17, pluck),
    "logoendef": bell("D3", 2.2) + melody("D4 E4 G4 A4 B4 D5 E5 G5 A5 - - D6", 0.07, pluck, 0.9).after(0.2) * 0.5,
}

for name, sound in SOUNDS.items():
    save_sound("UISound/" + name, sound)
