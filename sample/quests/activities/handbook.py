"""The handbook's entries, headings and picture pages."""

from kit import *

HEADINGS = {"wysjtab": "日常玩法", "tszltab": "提升战力", "dbzqtab": "夺宝赚钱", "houdongtab": "精彩活动"}

# Entry: the row's normal and chosen frame names, the page's name, its caption, its glyph and its lines.
TOPICS = (
    ("dayrenwunbtn", "dayrenwuhbtn", "richangrenwu", "日常任务", "scroll",
     ("每天可在捕头处领取日常任务。", "完成任务可获得大量经验与银两。", "次数每日零点重置。")),
    ("yhtmnbtn", "yhtmhbtn", "yanhuotumo", "烟火屠魔", "flame",
     ("节庆期间，桃源镇广场燃放烟火。", "按下活动按钮的顺序可召唤烟火。", "烟火驱散妖魔，人人有份。")),
    ("aqgjnbtn", "aqgjhbtn", "anquanguji", "安全挂机", "shield",
     ("在安全区附近开启自动战斗，", "角色会自动打怪、拾取、喝药。", "离线后还可领取离线经验。")),
    ("yinjiunbtn", "yinjiuhbtn", "yinjiu", "饮酒", "gourd",
     ("悦来客栈的掌柜备有好酒。", "饮酒可获得一段时间的经验加成。", "酒量有限，每日次数有上限。")),
    ("shangxiunbtn", "shuangxiuhbtn", "shuangxiu", "双修", "heart",
     ("与好友组队后可在桃源镇双修。", "双修期间双方持续获得经验。", "亲密度越高，收益越多。")),
    ("zbsjnbtn", "zbsjhbtn", "zhuangbeishengji", "装备升级", "up",
     ("在锻造界面放入装备和玄铁，", "即可将装备升级为更高等级。", "升级后保留强化星级。")),
    ("zbqhnbtn", "zbqhhbtn", "zhuangbeiqianghua", "装备强化", "hammer",
     ("强化可提升装备的基础属性。", "星级越高，成功率越低。", "使用钻石可保证成功。")),
    ("zbjdnbtn", "zbjdhbtn", "zhuangbeijianding", "装备鉴定", "magnifier",
     ("鉴定可为装备附加随机属性。", "需要灵玉碎片作为材料。", "品质越高，附加属性越多。")),
    ("bsxqnbtn", "bsixqhbtn", "baoshixiangqian", "宝石镶嵌", "gem",
     ("装备上的孔可镶嵌宝石。", "不同宝石提供不同属性。", "宝石可随时取下。")),
    ("zfxynbtn", "zfxyhbtn", "zhufuxingyun", "祝福幸运", "star",
     ("使用祝福油可提升武器幸运值。", "幸运越高，越容易打出最大伤害。", "祝福也可能失败哦。")),
    ("kdwbnbtn", "kdwbhbtn", "kuangdongwabao", "矿洞挖宝", "ore",
     ("矿洞深处埋藏着珍贵矿石。", "挖到的矿石可用于锻造。", "小心洞中的妖怪！")),
    ("fbxbnbtn", "fbxbhbtn", "fubenxunbao", "副本寻宝", "chest",
     ("挑战副本首领可获得稀有装备。", "每日进入次数有限。", "贵宾可获得额外次数。")),
    ("xyfmnbtn", "xyfmhbtn", "xiangyaofumo", "降妖伏魔", "swords",
     ("野外妖魔横行，降服它们可得奖励。", "组队讨伐更加安全。", "击杀首领有机会获得宝物。")),
    ("ywtxnbtn", "ywtxhbtn", "yewaitanxian", "野外探险", "map",
     ("各地隐藏着宝箱与奇遇。", "跟随地图标记四处探索。", "有些地方需要一定等级才能进入。")),
    ("dayactivitynbtn", "dayactivityhbtn", "meirihuodong", "每日活动", "calendar",
     ("每天固定时间开放各类活动。", "在活动界面查看时间与奖励。", "活动开始时可一键前往。")),
    ("dayhuoyuenbtn", "dayhuoyuehbtn", "meirihuoyue", "每日活跃", "flame",
     ("完成日常玩法可累积活跃度。", "活跃度达到要求可领取礼包。", "在福利界面查看进度。")),
)


def entry(caption, chosen):
    picture = tab(chosen, 120, 34)
    return picture.text(caption, 60, 18, 15, WHITE if chosen else PAPER, INK, 1)


def heading_row(caption):
    picture = heading().stretched(128, 30)
    return picture.text(caption, 64, 15, 16, GOLD, INK, 1)


def page(caption, symbol, lines):
    picture = parchment().stretched(340, 270)
    picture.put(lettering(caption, 28, RED), 170, 44)
    picture.put(divider(260), 170, 72)
    picture.put(glyph(symbol, BRONZE, 64), 170, 126)
    for number, text in enumerate(lines):
        picture.text(text, 170, 182 + 24 * number, 15, "#4a3520")
    return picture


# The pages are large: they fill three sheets of their own beside the sheet of the list.
sheet = Sheet("newguildbibleui")
pages = (Sheet("newguildbibleui_pages1"), Sheet("newguildbibleui_pages2"), Sheet("newguildbibleui_pages3"))
for name, caption in HEADINGS.items():
    sheet[f"newguildbibleui_{name}"] = heading_row(caption)
for number, (normal, chosen, page_name, caption, symbol, lines) in enumerate(TOPICS):
    sheet[f"newguildbibleui_{normal}"] = entry(caption, False)
    sheet[f"newguildbibleui_{chosen}"] = entry(caption, True)
    pages[number % len(pages)][f"newguildbibleui_{page_name}"] = page(caption, symbol, lines)
