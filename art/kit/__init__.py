"""What the drawings share: shapes, colours and the sheets they go on."""
