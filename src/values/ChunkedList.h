#pragma once

// Append-only list with stable element addresses for one writer and any
// number of readers: elements live in fixed chunks that never move, and the
// size is published after the element is built, so a reader may read every
// element below size() while the writer appends. Writers must be serialised
// by the owner; an element is not changed once appended, except that the
// owner may empty one that nobody reads any more (reset).

#include <atomic>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

namespace mirt::values {

template <class T, std::size_t ChunkSize = 1024, std::size_t MaxChunks = 1 << 16>
class ChunkedList {
public:
    ChunkedList() = default;
    ChunkedList(const ChunkedList&) = delete;
    ChunkedList& operator=(const ChunkedList&) = delete;
    ~ChunkedList() {
        std::size_t n = size_.load(std::memory_order_relaxed);
        for (std::size_t i = 0; i < n; ++i) slot(i)->~T();
        const auto* chunks = chunks_.load(std::memory_order_relaxed);
        for (std::size_t c = 0; c < tableSize(); ++c) {
            T* chunk = chunks[c].load(std::memory_order_relaxed);
            if (!chunk) break;
            ::operator delete (chunk, std::align_val_t{alignof(T)});
        }
    }

    static constexpr std::size_t max_size() { return ChunkSize * MaxChunks; }
    std::size_t size() const { return size_.load(std::memory_order_acquire); }
    bool empty() const { return size() == 0; }

    // Valid for i < size().
    const T& operator[](std::size_t i) const { return *slot(i); }

    // Writer only: element i (below size()) becomes a default one, its
    // memory released; it stays in the list.
    void reset(std::size_t i) { *slot(i) = T{}; }

    // Writer only, while nobody reads element i (below size()): the element to change in place.
    T& at(std::size_t i) { return *slot(i); }

    // Exchanges the elements of two lists that nobody else reads or writes meanwhile.
    void swap(ChunkedList& other) noexcept {
        for (std::size_t c = 0; c < kFirstChunks; ++c) {
            T* mine = first_[c].load(std::memory_order_relaxed);
            first_[c].store(other.first_[c].load(std::memory_order_relaxed), std::memory_order_relaxed);
            other.first_[c].store(mine, std::memory_order_relaxed);
        }
        grown_.swap(other.grown_);
        chunks_.store(grown_ ? grown_.get() : first_, std::memory_order_release);
        other.chunks_.store(other.grown_ ? other.grown_.get() : other.first_, std::memory_order_release);
        const std::size_t n = size_.load(std::memory_order_relaxed);
        size_.store(other.size_.load(std::memory_order_relaxed), std::memory_order_release);
        other.size_.store(n, std::memory_order_release);
    }

    // Writer only. Returns the appended element.
    T& push_back(T value) { return emplace_back(std::move(value)); }

    // Writer only. Returns the appended element, built in place from the arguments.
    template <class... Args>
    T& emplace_back(Args&&... args) {
        std::size_t n = size_.load(std::memory_order_relaxed);
        if (n >= max_size()) throw std::length_error("ChunkedList is full");
        std::size_t c = n / ChunkSize;
        if (c >= tableSize()) grow();
        auto* chunks = chunks_.load(std::memory_order_relaxed);
        T* chunk = chunks[c].load(std::memory_order_relaxed);
        if (!chunk) {
            chunk = static_cast<T*>(::operator new (sizeof(T) * ChunkSize, std::align_val_t{alignof(T)}));
            chunks[c].store(chunk, std::memory_order_release);
        }
        T* element = new (chunk + n % ChunkSize) T(std::forward<Args>(args)...);
        size_.store(n + 1, std::memory_order_release);
        return *element;
    }

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const ChunkedList* list, std::size_t i) : list_(list), i_(i) {}
        reference operator*() const { return (*list_)[i_]; }
        pointer operator->() const { return &(*list_)[i_]; }
        reference operator[](difference_type n) const { return (*list_)[i_ + n]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            auto t = *this;
            ++i_;
            return t;
        }
        const_iterator& operator--() {
            --i_;
            return *this;
        }
        const_iterator operator--(int) {
            auto t = *this;
            --i_;
            return t;
        }
        const_iterator& operator+=(difference_type n) {
            i_ += n;
            return *this;
        }
        const_iterator& operator-=(difference_type n) {
            i_ -= n;
            return *this;
        }
        friend const_iterator operator+(const_iterator a, difference_type n) { return a += n; }
        friend const_iterator operator+(difference_type n, const_iterator a) { return a += n; }
        friend const_iterator operator-(const_iterator a, difference_type n) { return a -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.i_ <=> b.i_; }

    private:
        const ChunkedList* list_ = nullptr;
        std::size_t i_ = 0;
    };

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }

private:
    // The places of the first chunks are in the list itself: a short list costs no table of them
    // all. The table of every place is made when a chunk past them is, those places copied into
    // it; a reader that still holds the first places reads no chunk past them.
    static constexpr std::size_t kFirstChunks = MaxChunks < 16 ? MaxChunks : 16;

    std::size_t tableSize() const { return grown_ ? MaxChunks : kFirstChunks; }

    void grow() {
        auto table = std::make_unique<std::atomic<T*>[]>(MaxChunks);
        for (std::size_t c = 0; c < kFirstChunks; ++c)
            table[c].store(first_[c].load(std::memory_order_relaxed), std::memory_order_relaxed);
        grown_ = std::move(table);
        chunks_.store(grown_.get(), std::memory_order_release);
    }

    T* slot(std::size_t i) const {
        return chunks_.load(std::memory_order_acquire)[i / ChunkSize].load(std::memory_order_acquire) + i % ChunkSize;
    }

    std::atomic<T*> first_[kFirstChunks] = {};
    std::unique_ptr<std::atomic<T*>[]> grown_;
    std::atomic<std::atomic<T*>*> chunks_{first_};
    std::atomic<std::size_t> size_{0};
};

// A run of consecutive elements of a ChunkedList, not copied; `owner` keeps
// the list alive as long as the view is held.
template <class T, class List>
class ListView {
public:
    using const_iterator = typename List::const_iterator;

    ListView() = default;
    ListView(const List* list, std::size_t from, std::size_t to, std::shared_ptr<const void> owner)
        : list_(list), from_(from), to_(to), owner_(std::move(owner)) {}

    std::size_t size() const { return to_ - from_; }
    bool empty() const { return to_ == from_; }
    const T& operator[](std::size_t i) const { return (*list_)[from_ + i]; }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return list_ ? const_iterator(list_, from_) : const_iterator(); }
    const_iterator end() const { return list_ ? const_iterator(list_, to_) : const_iterator(); }

private:
    const List* list_ = nullptr;
    std::size_t from_ = 0;
    std::size_t to_ = 0;
    std::shared_ptr<const void> owner_;
};

}  // namespace mirt::values
