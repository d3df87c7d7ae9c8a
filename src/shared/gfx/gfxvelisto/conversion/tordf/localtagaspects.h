#pragma once

#include "hmi/localtags.h"
#include "rdf/entity/localtagaspects.h"

/// Copies the aspects that a simple or enumeration tag, or such a member, has, and sets their flags.
template <class Base>
void SetLocalTagAspects(HmiGfx::slots::AspectGetters<Base>& source, CRdfLocalTagAspects& aspects);
