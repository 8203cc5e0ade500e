"""A kit for landscapes in ink and mineral colour: `brush`, `nature`, `buildings`, and the pictures made of them."""
