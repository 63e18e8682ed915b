#pragma once

#include <set>
#include <string>

#include "headless/content/data_reader.h"
#include "host/services/new_arrivals_storage.h"

namespace quartermile {

/// Keeps the items that were seen, so that one which comes with later content is new by itself.
class ProfileArrivals final : public NewArrivalsStorage {
public:
    ProfileArrivals() = default;
    explicit ProfileArrivals(const DataReader& data);
    Json Save() const;

    bool IsInitialized() const override { return initialized_; }
    bool IsNew(std::string_view itemId) const override { return initialized_ && !seen_.contains(itemId); }
    void SetNew(std::string_view itemId) override;
    void SetOld(std::string_view itemId) override;

private:
    bool initialized_ = false;
    std::set<std::string, std::less<>> seen_;
};

}  // namespace quartermile
