#pragma once
// Which room or group race a ranking row, list or strip belongs to (stored as given).
enum class RankingItemType : int { Clown = 0, Mole = 1, Miner = 2, Christmas = 3 };
