#pragma once
// Something that can be let go of explicitly (registrations, collectors).
#include <memory>
#include <type_traits>
#include <vector>

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

class IDisposableList {
public:
    virtual ~IDisposableList() = default;
    virtual void Add(std::unique_ptr<IDisposable> disposable) = 0;
};

// Collects handles and lets them all go at once: when disposed, or when it is destroyed, so an
// owner that keeps one as a member is unregistered from everything when it goes.
class DisposableList final : public IDisposableList, public IDisposable {
public:
    DisposableList() = default;
    DisposableList(const DisposableList&) = delete;
    DisposableList& operator=(const DisposableList&) = delete;
    ~DisposableList() override { Dispose(); }

    void Add(std::unique_ptr<IDisposable> disposable) override {
        if (!mDisposed && disposable) mDisposableList.push_back(std::move(disposable));
    }
    template <typename H>
    requires std::is_base_of_v<IDisposable, std::remove_cvref_t<H>>
    void Add(H&& handle) { Add(std::make_unique<std::remove_cvref_t<H>>(std::forward<H>(handle))); }
    // Disposes in the order added; later adds and disposes do nothing.
    void Dispose() override {
        if (mDisposed) return;
        mDisposed = true;
        for (auto& d : mDisposableList) d->Dispose();
        mDisposableList.clear();
    }
    size_t Count() const { return mDisposableList.size(); }

private:
    std::vector<std::unique_ptr<IDisposable>> mDisposableList;
    bool mDisposed = false;
};
