#pragma once
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Vandrel::Game::Common {

// What makes two listeners the same: the owner and the operation (a member
// function, a free function or a tag chosen by the owner). Removal compares
// keys, so a freshly built handle finds the one that was added.
class ListenerKey {
 public:
  template <class Op>
  requires std::is_trivially_copyable_v<Op> && std::default_initializable<Op> && std::equality_comparable<Op>
  ListenerKey(const void* owner, Op op) : owner_(owner), opType_(typeid(Op)), sameOp_(&SameOp<Op>) {
    static_assert(sizeof(Op) <= kOpSize, "operation too large for a listener key");
    std::memcpy(op_, &op, sizeof(Op));
  }

  bool operator==(const ListenerKey& other) const {
    return owner_ == other.owner_ && opType_ == other.opType_ && sameOp_(op_, other.op_);
  }

 private:
  // Member function pointers take two words on the ABIs we build for.
  static constexpr std::size_t kOpSize = 2 * sizeof(void*);

  // Operations are compared as their own type: the bits of a member function
  // pointer are not guaranteed to be canonical.
  template <class Op>
  static bool SameOp(const unsigned char* a, const unsigned char* b) {
    Op left;
    Op right;
    std::memcpy(&left, a, sizeof(Op));
    std::memcpy(&right, b, sizeof(Op));
    return left == right;
  }

  const void* owner_;
  std::type_index opType_;
  bool (*sameOp_)(const unsigned char*, const unsigned char*);
  alignas(std::max_align_t) unsigned char op_[kOpSize] = {};
};

namespace detail {

// A listener may take each argument by value or by const reference.
template <class ParamTuple, class ArgTuple>
inline constexpr bool kParamsAccept = false;
template <class... Params, class... Args>
requires(sizeof...(Params) ==
         sizeof...(Args)) inline constexpr bool kParamsAccept<std::tuple<Params...>, std::tuple<Args...>> =
    ((std::is_same_v<Params, Args> || std::is_same_v<Params, const Args&>)&&...);

// Identity of a listener signature, and its name for messages ("Callback<int>").
struct Signature {
  std::type_index id;
  std::string name;
};

std::string ReadableTypeName(const std::type_info& type);
std::string SignatureName(std::initializer_list<std::string> argumentNames);

template <class... Args>
const Signature& SignatureOf() {
  static const Signature signature{typeid(std::tuple<Args...>), SignatureName({ReadableTypeName(typeid(Args))...})};
  return signature;
}

}  // namespace detail

// A listener with the arguments Args (none to six, plain value types),
// returning nothing, bound to an owner and one of its operations.
template <class... Args>
class Callback {
  static_assert(sizeof...(Args) <= 6, "listeners take at most six arguments");
  static_assert((std::is_same_v<Args, std::decay_t<Args>> && ...),
                "name the argument types without references or const");

  template <class... Params>
  static constexpr bool kAccepts = detail::kParamsAccept<std::tuple<Params...>, std::tuple<Args...>>;

 public:
  // owner->op(args...)
  template <class Owner, class Class, class... Params>
  requires std::convertible_to<Owner*, Class*> && kAccepts<Params...> Callback(Owner* owner,
                                                                               void (Class::*op)(Params...))
      : key_(static_cast<const Class*>(owner), op),
        invoke_([target = static_cast<Class*>(owner), op](const Args&... args) { (target->*op)(args...); }) {}

  template <class Owner, class Class, class... Params>
  requires std::convertible_to<const Owner*, const Class*> && kAccepts<Params...> Callback(const Owner* owner,
                                                                                           void (Class::*op)(Params...)
                                                                                               const)
      : key_(static_cast<const Class*>(owner), op),
        invoke_([target = static_cast<const Class*>(owner), op](const Args&... args) { (target->*op)(args...); }) {}

  // A free function; it is its own key.
  template <class... Params>
  requires kAccepts<Params...>
  explicit Callback(void (*function)(Params...))
      : key_(nullptr, function), invoke_([function](const Args&... args) { function(args...); }) {}

  // Any callable, identified by its owner and a tag the owner chooses (one
  // tag per operation), for listeners that must be lambdas.
  template <class Tag, class Function>
  requires std::invocable<Function&, const Args&...> Callback(const void* owner, Tag tag, Function function)
      : key_(owner, tag), invoke_(std::move(function)) {}

  void operator()(const Args&... args) const { invoke_(args...); }

  bool operator==(const Callback& other) const { return key_ == other.key_; }
  const ListenerKey& Key() const { return key_; }

 private:
  ListenerKey key_;
  std::function<void(const Args&...)> invoke_;
};

template <class Owner, class Class, class... Params>
Callback(Owner*, void (Class::*)(Params...)) -> Callback<std::decay_t<Params>...>;
template <class Owner, class Class, class... Params>
Callback(const Owner*, void (Class::*)(Params...) const) -> Callback<std::decay_t<Params>...>;
template <class... Params>
Callback(void (*)(Params...)) -> Callback<std::decay_t<Params>...>;

}  // namespace Vandrel::Game::Common
