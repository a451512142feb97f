/*
 * Keeps a per-thread chain of scopes: constructing one makes it current, destroying it restores
 * the outer one, so they must nest.
 */
#include "engine/scene/reference_scope.h"

namespace Engine {

namespace {

thread_local const ReferenceScope* s_current = nullptr;

}  // namespace

ReferenceScope::ReferenceScope() : _outer(s_current) { s_current = this; }

ReferenceScope::~ReferenceScope() { s_current = _outer; }

const ReferenceScope* ReferenceScope::Current() { return s_current; }

}  // namespace Engine
