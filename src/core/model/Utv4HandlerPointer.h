#pragma once

#include <utility>

namespace tv {

class TtvNodeHandler;

// What a handler's weak references share: cleared when the handler is freed, freed
// itself with the last reference. Handlers live on the thread of their document.
struct TtvHandlerWeakBlock
{
    TtvNodeHandler *Target;
    int Refs;
};

// The handler's block, created with its first weak reference.
TtvHandlerWeakBlock *HandlerWeakBlock(TtvNodeHandler *Handler);

// A weak reference to a node handler: reads as null once the handler is freed.
template<typename T>
class THandlerPointer
{
public:
    THandlerPointer() = default;
    THandlerPointer(T *Handler) { Reset(Handler); }
    THandlerPointer(const THandlerPointer &Other) : FBlock(Other.FBlock), FHandler(Other.FHandler)
    {
        if (FBlock)
            ++FBlock->Refs;
    }
    THandlerPointer(THandlerPointer &&Other) noexcept
        : FBlock(std::exchange(Other.FBlock, nullptr)), FHandler(std::exchange(Other.FHandler, nullptr))
    {
    }
    THandlerPointer &operator=(THandlerPointer Other) noexcept
    {
        std::swap(FBlock, Other.FBlock);
        std::swap(FHandler, Other.FHandler);
        return *this;
    }
    THandlerPointer &operator=(T *Handler)
    {
        if (Handler != data())
            Reset(Handler);
        return *this;
    }
    ~THandlerPointer() { Release(); }

    T *data() const { return FBlock && FBlock->Target ? FHandler : nullptr; }
    operator T *() const { return data(); }
    T *operator->() const { return data(); }
    T &operator*() const { return *data(); }
    bool isNull() const { return data() == nullptr; }
    void clear() { Reset(nullptr); }

private:
    void Reset(T *Handler)
    {
        Release();
        FHandler = Handler;
        if (Handler) {
            FBlock = HandlerWeakBlock(Handler);
            ++FBlock->Refs;
        }
    }
    void Release()
    {
        if (FBlock && --FBlock->Refs == 0)
            delete FBlock;
        FBlock = nullptr;
        FHandler = nullptr;
    }

    TtvHandlerWeakBlock *FBlock = nullptr;
    T *FHandler = nullptr;
};

} // namespace tv
