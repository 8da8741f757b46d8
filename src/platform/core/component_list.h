#pragma once

#include <unordered_map>
#include <vector>

namespace kickstand {

/// A service's list of its live components, in the order they joined. Components may join and leave while
/// the list is being walked; one that joins is first visited by the next walk.
template <class T>
class ComponentList {
public:
    void add(T& component) {
        if (places_.emplace(&component, items_.size()).second)
            items_.push_back(&component);
    }

    void remove(T& component) {
        if (auto place = places_.extract(&component))
            items_[place.mapped()] = nullptr;
        closeGaps();
    }

    std::size_t size() const { return places_.size(); }
    bool empty() const { return places_.empty(); }

    template <class Visitor>
    void forEach(Visitor&& visit) {
        closeGaps();
        const Walk walk(walks_);
        for (std::size_t i = 0, count = items_.size(); i < count; ++i)
            if (T* component = items_[i])
                visit(*component);
    }

private:
    struct Walk {
        explicit Walk(int& walks) : walks(++walks) {}
        ~Walk() { --walks; }
        int& walks;
    };

    /// Only once the gaps outnumber the components, so that leaving stays cheap.
    void closeGaps() {
        if (walks_ > 0 || items_.size() <= 2 * places_.size())
            return;
        std::erase(items_, nullptr);
        for (std::size_t i = 0; i < items_.size(); ++i)
            places_[items_[i]] = i;
    }

    std::vector<T*> items_;
    std::unordered_map<T*, std::size_t> places_;
    int walks_ = 0;
};

} // namespace kickstand
