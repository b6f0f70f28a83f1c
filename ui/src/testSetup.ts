// Component tests share the machine with the C++ and browser suites: a busy machine may take
// more than a second to draw, so queries that wait get longer.
import { configure } from "@testing-library/react";

configure({ asyncUtilTimeout: 10000 });
