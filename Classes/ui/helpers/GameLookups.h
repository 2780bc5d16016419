// Small facts of the game that several windows show.
#pragma once

/// The experience that fills a level; 0 when the table has no row for it.
int get_PlayerMaxExp(int type, int level);

/// Role types 0 to 5 as class (1 warrior, 2 mage, 3 assassin) and sex (1 male, 0 female). Others change neither.
void get_roleTypeToClass_Sex(int roleType, int& classType, int& sex);

/// The material that raising a skill consumes; item 0 for a level that needs none.
void get_skillUpCaiLiaoId(int skillId, int& itemId, int& count);
