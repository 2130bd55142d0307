#pragma once
// (complex arithmetic comes here)
