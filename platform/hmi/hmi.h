#pragma once

// The interfaces of the host's HMI objects.
//
// An object is read through one interface and written through a second, with the suffix 2.
//
// What is passed in stays the caller's; the host copies it or takes a reference of its own. A null
// string is the empty text, a null REF has all its fields 0, and a null SREF names nothing.
//
// What is handed out belongs to the caller, and an object comes with one reference. Out pointers
// must not be null. They are overwritten, except that a variant must be initialised and is cleared
// first. An operation that fails leaves them as they were.
//
// An argument called `reserved` is 0 or false.

#include "hmi/collections.h"
#include "hmi/dynamics.h"
#include "hmi/events.h"
#include "hmi/localtags.h"
#include "hmi/resources.h"
#include "hmi/screens.h"
#include "hmi/scripts.h"
#include "hmi/styles.h"
#include "hmi/triggers.h"
#include "hmi/types.h"
#include "hmi/valueconverters.h"
