#include "platform/services/StorePurchase.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/World.h"

namespace Services {

namespace {

StoreProduct DefaultRecord(const std::string& id) {
    size_t digits = id.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(id[digits - 1]))) --digits;
    int64_t number = 1;
    if (digits < id.size() && id.size() - digits < 9) number = std::stoll(id.substr(digits));
    const std::string price = std::to_string(std::max<int64_t>(1, number * 60 - 1));
    return StoreProduct{id, id, id, price, "р.", "RUB", price + " р."};
}

}  // namespace

StorePurchase& StorePurchase::Current() { return Engine::World::Current().Get<StorePurchase>(); }

void StorePurchase::Launch(const std::vector<std::string>& consumableIds, bool verbose) {
    verboseLogging = verbose;
    std::vector<StoreProduct> products;
    if (!failLaunch) {
        for (const auto& id : consumableIds) {
            if (catalogue.empty()) {
                products.push_back(DefaultRecord(id));
                continue;
            }
            auto it = std::find_if(catalogue.begin(), catalogue.end(), [&](const StoreProduct& p) { return p.id == id; });
            if (it != catalogue.end()) products.push_back(*it);
        }
    }
    const bool fails = failLaunch;
    Engine::World::Current().Queue().Post([this, fails, products = std::move(products)] {
        if (fails) {
            launched_ = false;
            if (listener.launchFailed) listener.launchFailed();
            return;
        }
        launched_ = true;
        launchedProducts_ = products;
        if (listener.launched) listener.launched(products);
    });
}

void StorePurchase::SetTransaction(bool on) {
    inTransaction_ = on;
    if (listener.transactionStateChanged) listener.transactionStateChanged(on);
}

void StorePurchase::Buy(const std::string& productId, const std::string& payload) {
    buys.push_back(productId);
    Engine::World::Current().Queue().Post([this, productId, payload] {
        const bool known = launched_ && std::any_of(launchedProducts_.begin(), launchedProducts_.end(),
                                                    [&](const StoreProduct& p) { return p.id == productId; });
        SetTransaction(true);
        if (!known || refusePurchases) {
            SetTransaction(false);
            if (listener.purchaseFailed) listener.purchaseFailed();
            return;
        }
        Transaction t{"T" + std::to_string(nextTransaction_++), productId, payload};
        if (leavePending) {
            pending.push_back(std::move(t));
            SetTransaction(false);
            return;
        }
        SetTransaction(false);
        if (listener.purchaseSucceeded) listener.purchaseSucceeded(t.productId, t.payload);
    });
}

void StorePurchase::Restore() {
    Engine::World::Current().Queue().Post([this] {
        if (failRestore || !launched_) {
            if (listener.restoreFailed) listener.restoreFailed();
        } else if (listener.restoreSucceeded) {
            listener.restoreSucceeded();
        }
    });
}

void StorePurchase::CompletePendingPurchases() {
    Engine::World::Current().Queue().Post([this] {
        auto delivered = std::move(pending);
        pending.clear();
        for (const auto& t : delivered) {
            if (listener.purchaseSucceeded) listener.purchaseSucceeded(t.productId, t.payload);
        }
    });
}

}  // namespace Services
