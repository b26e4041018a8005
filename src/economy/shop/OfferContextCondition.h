#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "economy/shop/OffersConfig.h"
#include "platform/engine/Event.h"
#include "progress/catalog/ItemConditionData.h"

namespace Quillory {

enum class ContextConditionKind : int32_t { ItemCondition = 0, StatCondition = 1 };

// A condition whose completion queues calendar context offers.
class OfferContextCondition {
public:
    struct Statics {
        Engine::Event<OfferContextCondition*> Completed;
    };
    static Statics& S();

    explicit OfferContextCondition(std::string name) : name_(std::move(name)) {}
    virtual ~OfferContextCondition() = default;

    const std::string& Name() const { return name_; }
    virtual ContextConditionKind Kind() const { return ContextConditionKind::ItemCondition; }
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Complete();
    void Activate() { Subscribe(); }

private:
    std::string name_;
};

// Completes when an owned item's count crosses the configured count.
class ItemContextCondition : public OfferContextCondition {
public:
    ItemContextCondition(std::string name, ItemConditionData config)
        : OfferContextCondition(std::move(name)), config_(std::move(config)) {}
    ~ItemContextCondition() override { *alive_ = false; }
    void Subscribe() override;
    void Unsubscribe() override;
    void OnItemChanged(int32_t before, const ItemParamsPtr& changed);

private:
    ItemConditionData config_;
    bool subscribed_ = false;
    Engine::Connection subscription_;
    // The destructor runs when the world may be tearing down: the handler checks this instead.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Completes when a player statistic reaches the configured value.
class StatContextCondition : public OfferContextCondition {
public:
    StatContextCondition(std::string name, StatConditionConfig config)
        : OfferContextCondition(std::move(name)), config_(std::move(config)) {}
    ~StatContextCondition() override { *alive_ = false; }
    ContextConditionKind Kind() const override { return ContextConditionKind::StatCondition; }
    void Subscribe() override;
    void Unsubscribe() override;
    void OnStatisticChanged(const std::string& key, const Engine::Json& value);

private:
    StatConditionConfig config_;
    bool subscribed_ = false;
    Engine::Connection subscription_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Quillory
