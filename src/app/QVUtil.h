#pragma once
// The SDK's text helpers for prices and numbers in remote item settings. They never throw: a
// text that is not a number is logged and reads as 0.
#include <string>
#include <vector>

class QVUtil {
public:
    static QVUtil& Instance();

    // Element 0 the currency part, element 1 the number ("US$1.99" -> "US$", "1.99").
    static std::vector<std::string> GetPriceSplit(const std::string& priceText);
    // A price rounded to the store's price step (cents).
    static float GetPriceByFloat(float value);
    // The whole text as a number (surrounding spaces allowed); 0 otherwise.
    float ParseFloat(const std::string& text) const;
    int ParseInt(const std::string& text) const;
};
