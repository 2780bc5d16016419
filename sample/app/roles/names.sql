-- The suggested names: 27 surnames with 37 given names make the texts 3000 to 3998 for men and 4000 to 4998 for women.
WITH RECURSIVE numbers(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM numbers WHERE n < 998),
     sexes(first, given) AS (VALUES
         (3000, '长风天行无忌少卿子墨云飞凌霄青锋惊鸿远山星河承影千帆破军怀瑾逸尘寒江景行归舟问天听涛擎苍若虚致远鸣岐望舒北辰南烛啸林孤舟行简牧野修竹照川重楼云深慕白'),
         (4000, '若水清歌紫烟语嫣芷兰飞雪灵犀婉儿含香月华青黛采薇疏影晚晴初晴凝霜梦蝶绮罗素心流萤听雨红袖碧瑶念慈轻舞如烟云裳小蛮海棠锦瑟知秋半夏映雪落霞星眸玉笙微澜'))
INSERT INTO String
SELECT first + n, substr('李萧叶楚林沈苏陆顾白秦唐柳江韩宋谢温洛燕孟纪段凌方卫程', n / 37 + 1, 1) || substr(given, n % 37 * 2 + 1, 2)
FROM numbers, sexes;
