#pragma once
// src/data/ProductTable.h — the daily free gifts of the store and today's taken counts.

#include "src/core/Singleton.h"

namespace data {

class ProductTable : public core::Singleton<ProductTable> {
public:
    int DayFreeFlashMaxTime = 3;  // gifts a day
    int DayFreeFlashGetNum = 1;   // flashes a gift
    int DayFreeShieldMaxTime = 3;
    int DayFreeShieldGetNum = 1;
    int DayFreeDiamondMaxTime = 3;
    int DayFreeDiamondGetNum = 70;

    // Gifts of each kind taken today (saved; the daily reset writes 0).
    int DayFreeFlashGetTimes() const;
    void SetDayFreeFlashGetTimes(int value);
    int DayFreeDiamondGetTimes() const;
    void SetDayFreeDiamondGetTimes(int value);
    int DayFreeShieldGetTimes() const;
    void SetDayFreeShieldGetTimes(int value);
};

}  // namespace data
