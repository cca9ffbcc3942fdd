#pragma once

// What an entry on a page is doing: adding a new entry or changing the selected one.
enum class EntryMode { New, Edit };
