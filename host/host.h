#pragma once

// An in-memory host: screens, styles and faceplate types behind the interfaces of platform/hmi/.
//
// Every object also has a plain side, public data and small methods, to build and inspect it:
//
//     const host::Classes classes;
//     const auto screen = Hmi::Make<host::Screen>();
//     host::Item& tank = screen->AddItem(host::types::Bar, 1);
//     tank.Set(host::properties::Width, 120).Set(L"Medium", L"Water");
//     tank.At(host::properties::ProcessValue).BindTo(L"Tank1.Level");
//
// The plain side throws where an interface operation would fail. What has an id is enumerated by it,
// whatever the order of creation; sequences, such as actions and members, keep their order. An object
// serves one thread at a time, but a `TypeRepository` that no longer changes may be shared.

#include "host/calllog.h"
#include "host/classes.h"
#include "host/fault.h"
#include "host/ids.h"
#include "host/screens.h"
#include "host/styles.h"
#include "host/types.h"
