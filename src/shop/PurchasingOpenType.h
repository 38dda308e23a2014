#pragma once
// Which panel hosts the offer scroll.
enum class PurchasingOpenType : int { DEFAULT = 0, Life = 1, Revive = 2 };
