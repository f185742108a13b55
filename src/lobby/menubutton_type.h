// The five pages of the lobby's bottom menu, in button order.
#pragma once

enum class MenubuttonType { Men_task = 0, Men_role = 1, Men_map = 2, Men_mail = 3, Men_box = 4 };
