#pragma once

#include <string>

namespace quartermile {

enum class CCGiftMessageType { CustomerCare, Broadcast };

/// What a gift carries: an amount of a currency, an action, or nothing but its text.
enum class CCGiftCurrency { None, Soft, Hard, ResetAge, ResetProfile };

/// A message from the maker's customer care, on which the host has already acted.
struct CCGift {
    CCGiftMessageType giftType = CCGiftMessageType::CustomerCare;
    CCGiftCurrency currency = CCGiftCurrency::None;
    /// As it was sent: no key and no pattern.
    std::string body;
    /// Negative for currency taken away.
    int quantity = 0;
};

}  // namespace quartermile
